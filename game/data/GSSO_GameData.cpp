/*
 * Ties the game table's records to the keys of its file and answers questions about upgrade
 * levels. Load and ToJson pass the whole table to the reader and the writer; its own VisitFields
 * lists the plain values first and then the nested records, which have overloads of their own. The
 * upgrade methods all rest on UpgradeCosts, whose row count sets the highest level that has a
 * cost.
 */
#include "game/data/GSSO_GameData.h"

#include "game/core/Log.h"
#include "game/core/Managers.h"
#include "game/progress/GameManager.h"
#include "game/data/TableFile.h"
#include "game/data/TableRows.h"
#include "game/data/TableWriter.h"

// The names of the slot types in the table.
constexpr std::array<std::string_view, 2> kSlotTypeNames = {"Active", "Passive"};
// Only the argument's type matters, as it selects this overload; its value is unused. The span
// stays valid because the array it views lives as long as the program.
constexpr std::span<const std::string_view> NamesOf(GSSO_GameData::SlotType) { return kSlotTypeNames; }

// Shared by the healing amount, the healing probability and the health threshold, so that the
// three keep the same bounds.
constexpr Range kPercent{0, 100};

// The fields in file order, beside the records so that the table reader finds them.
template <class Field>
void VisitFields(GSSO_GameData::UpgradeCost& cost, Field&& field) {
    // Each string is the key in the file and must match it letter for letter, so a key can only be
    // renamed together with the tables that use it. A member without a field call is not visited
    // at all.
    field("Gold", cost.Gold);
    field("PowerPoint", cost.PowerPoint);
    field("Dia", cost.Dia);
}

template <class Field>
void VisitFields(GSSO_GameData::SkillSlotInfo& slot, Field&& field) {
    field("SlotNumber", slot.SlotNumber);
    // In the file this is one of the texts in kSlotTypeNames, so a new slot type needs a name
    // there as well.
    field("SlotType", slot.SlotType);
    field("OpenSlotLevel", slot.OpenSlotLevel);
    field("SkillIDs", slot.SkillIDs);
}

template <class Field>
void VisitFields(GSSO_GameData::SkillProduct& product, Field&& field) {
    field("SkillID", product.SkillID);
    field("SkillName", product.SkillName);
    field("SkillPrice", product.SkillPrice);
    field("IconEnableSprite", product.IconEnableSprite);
    field("IconDisableSprite", product.IconDisableSprite);
    field("Description", product.Description);
}

template <class Field>
void VisitFields(GSSO_GameData::Product& product, Field&& field) {
    field("ShouldShowPopup", product.ShouldShowPopup);
    field("Icon", product.Icon);
    field("PaymentType", product.PaymentType);
    field("Price", product.Price);
    field("GetCurrencyType", product.GetCurrencyType);
    field("GetCount", product.GetCount);
}

// A package can grant several currencies at once and so has a count for each, where Product above
// pairs one GetCurrencyType with one GetCount.
template <class Field>
void VisitFields(GSSO_GameData::PackageProduct& package, Field&& field) {
    field("Icon", package.Icon);
    field("PaymentType", package.PaymentType);
    field("Price", package.Price);
    field("GetGoldCount", package.GetGoldCount);
    field("GetEnergyCount", package.GetEnergyCount);
    field("GetGemCount", package.GetGemCount);
    field("GetPowerPointCount", package.GetPowerPointCount);
}

template <class Field>
void VisitFields(GSSO_GameData::PurchaseShop& shop, Field&& field) {
    field("PackageProducts", shop.PackageProducts);
    field("GemProducts", shop.GemProducts);
    field("GoldProducts", shop.GoldProducts);
}

template <class Field>
void VisitFields(GSSO_GameData::EpisodeLobbyRes& episode, Field&& field) {
    field("EpisodeSprites", episode.EpisodeSprites);
    field("EpisodeTitle", episode.EpisodeTitle);
    field("EpisodeName", episode.EpisodeName);
}

template <class Field>
void VisitFields(GSSO_GameData::SkillRes& images, Field&& field) {
    field("SelectedActiveBorder", images.SelectedActiveBorder);
    field("DisableActiveSkillFrame", images.DisableActiveSkillFrame);
    field("EnableActiveSkillFrame", images.EnableActiveSkillFrame);
    field("SelectedPassiveBorder", images.SelectedPassiveBorder);
    field("DisablePassiveSkillFrame", images.DisablePassiveSkillFrame);
    field("EnablePassiveSkillFrame", images.EnablePassiveSkillFrame);
    field("PurchaseCompletedSprite", images.PurchaseCompletedSprite);
}

template <class Field>
void VisitFields(GSSO_GameData::TreasureRes& images, Field&& field) {
    field("GoldFrame", images.GoldFrame);
    field("PowerPointFrame", images.PowerPointFrame);
    field("GemFrame", images.GemFrame);
    field("GoldIcon", images.GoldIcon);
    field("PowerPointIcon", images.PowerPointIcon);
    field("GemIcon", images.GemIcon);
    field("RubyIcon", images.RubyIcon);
    field("AmberIcon", images.AmberIcon);
    field("EmeraldIcon", images.EmeraldIcon);
}

template <class Field>
void VisitFields(GSSO_GameData::PurchaseShopRes& images, Field&& field) {
    field("LobbyBackground", images.LobbyBackground);
    field("PurchaseShopBackground", images.PurchaseShopBackground);
}

// A record of its own even with a single field, because the file nests TileMaterials under
// GameResource.
template <class Field>
void VisitFields(GSSO_GameData::GameRes& resources, Field&& field) {
    field("TileMaterials", resources.TileMaterials);
}

// The overloads for the nested records must stay in the global namespace beside this one:
// argument-dependent lookup searches the namespace that encloses GSSO_GameData, and that is how a
// template defined elsewhere can find them.
template <class Field>
void VisitFields(GSSO_GameData& table, Field&& field) {
    field("ADStage", table.ADStage);
    field("RewardGoldADCount", table.RewardGoldADCount);
    field("TreasureBoxGold", table.TreasureBoxGold);
    field("MaxEnergy", table.MaxEnergy);
    field("EnergyRechargeCount", table.EnergyRechargeCount);
    field("EnergyRechargeMinute", table.EnergyRechargeMinute, Range{1, TableFile::kWholes.max});  // divides elapsed time
    field("RequiredEnergy", table.RequiredEnergy);
    field("WatchingADEnergyCount", table.WatchingADEnergyCount);
    field("GemPirceWithBuyEnergy", table.GemPirceWithBuyEnergy);
    field("EnergyCountForBuyWithGem", table.EnergyCountForBuyWithGem);
    field("healingHpAmountPercent", table.healingHpAmountPercent, kPercent);
    field("healingShowCount", table.healingShowCount);
    field("healingShowProbability", table.healingShowProbability, kPercent);
    field("healingPlayeBelowHpPercent", table.healingPlayeBelowHpPercent, kPercent);
    field("RequiredRecoveryGold", table.RequiredRecoveryGold);
    field("RequiredReviveGem", table.RequiredReviveGem);
    field("StartReviveNumber", table.StartReviveNumber);
    field("GameOverCountToAds", table.GameOverCountToAds);
    field("GamePlayTimeForAds", table.GamePlayTimeForAds);
    field("SkillSlotInfos", table.SkillSlotInfos);
    field("UpgradeCosts", table.UpgradeCosts);
    field("SkillProducts", table.SkillProducts);
    field("PurchaseProduct", table.PurchaseProduct);
    field("EpisodeLobbyResource", table.EpisodeLobbyResource);
    field("SkillResource", table.SkillResource);
    field("TreasureResource", table.TreasureResource);
    field("PurchaseShopResource", table.PurchaseShopResource);
    field("GameResource", table.GameResource);
}

// The ranges given with the fields above go along with them, so a limit is changed there and not
// here.
void GSSO_GameData::Load(const TableFile& file) { file.Read(*this); }

TableFile::Json GSSO_GameData::ToJson() const { return TableWriter::Write(*this); }

void GSSO_GameData::ParserSheetName(std::string_view) { Log::Show("응답!!", Log::ColorType::Green); }

bool GSSO_GameData::Parser(std::string_view, std::string&) {
    Log::Show("응답!!", Log::ColorType::Green);
    return true;
}

// This uses the same row lookup as the hero's stats, where a level beyond the table gets the last
// row and one below 1 the first: with 20 rows, level 25 gets the costs of level 20.
const GSSO_GameData::UpgradeCost& GSSO_GameData::GetUpgradeCost(int level) const {
    return TableRows::ForLevel(UpgradeCosts, level, "UpgradeCosts");
}

// The comparison is strict because the last row is still a cost to be paid: with 20 rows, level 20
// is not yet the maximum and level 21 is. GSSO_CharacterData::IsMaxStat differs here, as it
// already holds at the level of its last row.
bool GSSO_GameData::IsMaxUpgrade() const { return MaxLevel() < Managers::Game().CharacterLevel(); }

// Rows stand for levels from 1 on, so their number is also the last level with a cost. An empty
// table gives 0, and IsMaxUpgrade then holds from level 1.
int GSSO_GameData::MaxLevel() const { return static_cast<int>(UpgradeCosts.size()); }
