// A template that places another may override the placed copy's component fields:
// "fields": {"Lock": {"code": 7}} reads into the placed root's first Lock.

#include "tests/EngineTest.h"

#include "engine/content/Instantiate.h"
#include "engine/content/TemplateFields.h"
#include "engine/core/Transform.h"

#include <gmock/gmock.h>

using ::testing::AllOf;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// Places a Door template inside a Hall template and checks which component fields the placement's
// "fields" entry changes. Build writes both files and instantiates the hall; the tests then
// compare Lock values and references in the placed copies with the door's own values. Faulty
// overrides must leave one log line and not stop the valid ones beside them.
class Lock final : public engine::Component {
public:
    int code = 0;
    engine::Weak<engine::Transform> key;

    void ReadFields(const engine::TemplateFields& fields) override {
        fields.Read("code", code);
        fields.Read("key", key);
    }
};

// Reads no fields at all, so whatever an override gives it counts as unknown.
class Hinge final : public engine::Component {};

}  // namespace

class PlacedFields : public EngineTest {
protected:
    // The types are registered before the hall is instantiated, since templates name components by
    // these strings. The door has two Locks, with codes 1 and 2, so a test can see which of them
    // an override reached.
    engine::GameObject* Build(std::string_view outer) {
        engine().registry().Register<Lock>("Lock");
        engine().registry().Register<Hinge>("Hinge");
        WriteContent("Prefabs/Door.json", R"({"name": "Door", "components": [
            {"type": "Lock", "code": 1, "key": "Brass"}, {"type": "Hinge"}, {"type": "Lock", "code": 2}],
            "children": [{"name": "Brass"}, {"name": "Iron"}]})");
        WriteContent("Prefabs/Hall.json", outer);
        return engine::Instantiate(*engine().content().LoadTemplate("Prefabs/Hall"));
    }
    // The named door must exist under the hall. Of its two Locks this gives the first, the one
    // overrides apply to.
    static Lock& FirstLock(engine::GameObject& hall, std::string_view door) {
        return *hall.transform.Find(door)->gameObject().GetComponent<Lock>();
    }
};

TEST_F(PlacedFields, OverrideTheFirstComponentOfThatTypeInThatCopyOnly) {
    engine::GameObject* hall = Build(R"({"name": "Hall", "children": [
        {"template": "Door", "name": "Front", "fields": {"Lock": {"code": 7, "key": "Iron"}}},
        {"template": "Door", "name": "Back"}]})");
    ASSERT_NE(hall, nullptr);
    EXPECT_THAT(log().captured(), IsEmpty());
    engine::GameObject& front = hall->transform.Find("Front")->gameObject();
    Lock& first = FirstLock(*hall, "Front");
    EXPECT_EQ(first.code, 7);
    EXPECT_EQ(first.key.get(), front.transform.Find("Iron"));  // a reference inside the placed copy
    // The last component is the second Lock, which keeps its own code although an override for its
    // type was given.
    EXPECT_EQ(dynamic_cast<Lock&>(*front.components().back()).code, 2);
    Lock& back = FirstLock(*hall, "Back");
    EXPECT_EQ(back.code, 1);  // the template itself is untouched
    // The untouched copy resolves "Brass" among its own children, not those of the front door.
    EXPECT_EQ(back.key.get(), hall->transform.Find("Back/Brass"));
}

TEST_F(PlacedFields, MistakesAreReportedAndTheRestStillApplies) {
    struct Case {
        const char* fields;
        const char* problem;
    };
    // The first two cases pair a mistake with a valid code of 9, which must still arrive.
    const Case cases[] = {
        {R"({"Hinge": {"code": 3}, "Lock": {"code": 9}})", "fields of 'Hinge': unknown field 'code'"},
        {R"({"Latch": {"code": 3}, "Lock": {"code": 9}})", "fields of 'Latch': the placed object has no such component"},
        {R"({"Lock": {"code": "x"}})", "field 'code': type must be number"},
        {R"({"Lock": 3})", "fields of 'Lock': must be an object of fields"},
        {R"([1])", "\"fields\" must map component types to their fields"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fields);
        TearDown();
        std::string hall = R"({"name": "Hall", "children": [{"template": "Door", "name": "Front", "fields": )";
        engine::GameObject* built = Build(hall + c.fields + "}]}");
        ASSERT_NE(built, nullptr);
        // Exactly one line, and it names Hall.json, where the override was written, not Door.json.
        EXPECT_THAT(log().captured(), testing::ElementsAre(AllOf(HasSubstr("Hall.json"), HasSubstr(c.problem))));
        // Worked out from the case itself: 9 if its text sets that code, otherwise the door's own
        // 1.
        const int expected = std::string_view(c.fields).find("\"code\": 9") != std::string_view::npos ? 9 : 1;
        EXPECT_EQ(FirstLock(*built, "Front").code, expected);
    }
}
