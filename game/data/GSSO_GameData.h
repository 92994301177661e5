#pragma once

#include "game/core/EnumTypes.h"
#include "game/data/GSSheetAsset.h"

#include <string>
#include <vector>

// The economy and tuning settings. Images are resource paths ("Sprites/..."), loaded by
// whoever shows them. Edited in the table itself: no sheet fills it.
class GSSO_GameData final : public GSSheetAsset {
public:
    enum class SlotType { Active = 0, Passive = 1 };

    // The price of one hero upgrade.
    struct UpgradeCost {
        int Gold = 0;
        int PowerPoint = 0;
        int Dia = 0;  // gems
    };

    struct SkillSlotInfo {
        int SlotNumber = 0;
        GSSO_GameData::SlotType SlotType = GSSO_GameData::SlotType::Active;
        int OpenSlotLevel = 0;       // the hero level that opens the slot
        std::vector<int> SkillIDs;  // the skills the slot takes
    };

    struct SkillProduct {
        int SkillID = 0;
        std::string SkillName;
        int SkillPrice = 0;  // gold
        std::string IconEnableSprite;
        std::string IconDisableSprite;
        std::string Description;
    };

    struct Product {
        bool ShouldShowPopup = false;  // pressing the tile asks for confirmation first
        std::string Icon;
        EnumTypes::ECurrencyType PaymentType = EnumTypes::ECurrencyType::None;
        std::string Price;  // gem prices are whole numbers
        EnumTypes::ECurrencyType GetCurrencyType = EnumTypes::ECurrencyType::None;
        int GetCount = 0;
    };

    struct PackageProduct {
        std::string Icon;
        EnumTypes::ECurrencyType PaymentType = EnumTypes::ECurrencyType::None;
        std::string Price;
        int GetGoldCount = 0;
        int GetEnergyCount = 0;
        int GetGemCount = 0;
        int GetPowerPointCount = 0;
    };

    struct PurchaseShop {
        PackageProduct PackageProducts;
        std::vector<Product> GemProducts;
        std::vector<Product> GoldProducts;
    };

    struct EpisodeLobbyRes {
        std::vector<std::string> EpisodeSprites;  // the lobby animation's frames
        std::string EpisodeTitle;
        std::string EpisodeName;
    };

    struct SkillRes {
        std::string SelectedActiveBorder;
        std::string DisableActiveSkillFrame;
        std::string EnableActiveSkillFrame;
        std::string SelectedPassiveBorder;
        std::string DisablePassiveSkillFrame;
        std::string EnablePassiveSkillFrame;
        std::string PurchaseCompletedSprite;
    };

    struct TreasureRes {
        std::string GoldFrame;
        std::string PowerPointFrame;
        std::string GemFrame;
        std::string GoldIcon;
        std::string PowerPointIcon;
        std::string GemIcon;
        std::string RubyIcon;
        std::string AmberIcon;
        std::string EmeraldIcon;
    };

    struct PurchaseShopRes {
        std::string LobbyBackground;
        std::string PurchaseShopBackground;
    };

    struct GameRes {
        std::vector<std::string> TileMaterials;  // material names of the rooms' tile layers
    };

    std::vector<int> ADStage;  // stage indices whose entry shows an interstitial advert
    int RewardGoldADCount = 0;
    int TreasureBoxGold = 0;
    int MaxEnergy = 0;
    int EnergyRechargeCount = 0;
    int EnergyRechargeMinute = 0;
    int RequiredEnergy = 0;
    int WatchingADEnergyCount = 0;
    int GemPirceWithBuyEnergy = 0;
    int EnergyCountForBuyWithGem = 0;
    int healingHpAmountPercent = 0;
    int healingShowCount = 0;
    int healingShowProbability = 0;
    int healingPlayeBelowHpPercent = 0;
    int RequiredRecoveryGold = 0;
    int RequiredReviveGem = 0;
    int StartReviveNumber = 0;
    int GameOverCountToAds = 0;
    int GamePlayTimeForAds = 0;  // seconds
    std::vector<SkillSlotInfo> SkillSlotInfos;  // entry slot - 1
    std::vector<UpgradeCost> UpgradeCosts;      // entry level - 1: the cost of leaving that level
    std::vector<SkillProduct> SkillProducts;
    PurchaseShop PurchaseProduct;
    std::vector<EpisodeLobbyRes> EpisodeLobbyResource;  // by episode
    SkillRes SkillResource;
    TreasureRes TreasureResource;
    PurchaseShopRes PurchaseShopResource;
    GameRes GameResource;

    void Load(const TableFile& file) override;
    TableFile::Json ToJson() const override;
    // Log "응답!!" and import nothing.
    void ParserSheetName(std::string_view sheetName) override;
    bool Parser(std::string_view sheetData, std::string& problem) override;

    // The cost of upgrading the hero from `level`; levels beyond the list give its last entry,
    // levels below 1 its first.
    const UpgradeCost& GetUpgradeCost(int level) const;
    // The hero (Managers::Game().CharacterLevel()) has passed the last upgrade: the top level
    // is MaxLevel() + 1.
    bool IsMaxUpgrade() const;
    int MaxLevel() const;
};
