/*
 * Checks how saved slots are brought to the current version: which converters run, in what order,
 * and when. Chains of spy converters show the manager's choice of a starting point, while the
 * manager set up by the fixture holds the real converter. The last tests go through a profile,
 * where conversion of slots read early waits for the profile to be marked initialised and then for
 * a frame of the loop.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/log.h"
#include "game/data/profile/ConvertV1.h"
#include "game/data/profile/SaveVersions.h"
#include "game/data/tests/SaveTestSupport.h"

namespace Root::testing_saves {
namespace {

using Texts = std::vector<std::string>;

// Records each run as "<its version> saw <the slot's version>".
class SpyConverter : public BaseConverter {
public:
    // The list is kept by reference and must outlive the converter.
    SpyConverter(std::string version, Texts& runs) : _version(std::move(version)), _runs(runs) {}
    std::string Version() const override { return _version; }
    // The spy never changes the slot's version, so the version it records was put there by the
    // manager before the call.
    void Convert(ROOT_Slot& save) override { _runs.push_back(_version + " saw " + save.saveVersion); }

private:
    std::string _version;
    Texts& _runs;
};

class SaveConvertersTest : public SaveTest {
protected:
    // A save manager whose chain is the given versions, in the given order.
    ROOT_SaveManager& chain(const Texts& versions) {
        // The manager sits on an object of its own and Init is not called on it, so its chain
        // holds just the converters added here.
        auto* manager = engine::GameObject::create("Chain").addComponent<ROOT_SaveManager>();
        // Converters and version names are two parallel lists and must be filled in the same
        // order.
        for (const auto& version : versions) {
            manager->Converters.push_back(std::make_unique<SpyConverter>(version, runs));
            manager->saveVersions.push_back(version);
        }
        return *manager;
    }

    Texts runs;
};

TEST_F(SaveConvertersTest, ChainIsBuiltFromEveryConverterClass) {
    // The fixture has already run Init on this manager, which filled the list; a new converter
    // class has to be added to this expectation.
    EXPECT_EQ(saveManager->saveVersions, Texts{SaveVersions::SAVE_VERSION_0_1});
    EXPECT_EQ(saveManager->CurrentVersion(), "0.1");
    EXPECT_EQ(ROOT_SaveManager::DefaultVersion(), SaveVersions::SAVE_VERSION_0_0);
}

// The chain runs from the converter of the slot's own version (inclusive), or from the start for "0.0".
TEST_F(SaveConvertersTest, ConversionStartsAtTheSlotsVersion) {
    // An empty `runs` also means that the message about a missing converter is expected.
    const struct {
        const char* stored;
        Texts runs;
        const char* after;
    } cases[] = {
        {"0.0", {"0.1 saw 0.1", "0.2 saw 0.2", "0.10 saw 0.10"}, "0.10"},
        {"0.2", {"0.2 saw 0.2", "0.10 saw 0.10"}, "0.10"},
        {"0.10", {"0.10 saw 0.10"}, "0.10"},
        {"9.9", {}, "0.10"},
    };
    // The chain is in number order, with "0.10" after "0.2"; sorted as text it would come before.
    ROOT_SaveManager& manager = chain({"0.1", "0.2", "0.10"});
    for (const auto& c : cases) {
        // The spies of all cases write to the same list, so it is emptied for each case.
        runs.clear();
        ROOT_Slot slot;
        slot.saveVersion = c.stored;
        engine::LogCapture log;
        manager.ConvertToCurrentVersion(slot);
        EXPECT_EQ(runs, c.runs) << c.stored;
        // A slot of unknown version, such as "9.9", still gets the current version although no
        // converter ran.
        EXPECT_EQ(slot.saveVersion, c.after) << c.stored;
        EXPECT_EQ(log.contains(std::string("There is no converter for this version: ") + c.stored),
                  c.runs.empty())
            << c.stored;
    }
}

TEST_F(SaveConvertersTest, WithoutConvertersASlotKeepsTheDefaultVersion) {
    ROOT_SaveManager& manager = chain({});
    // With an empty chain the current version falls back to the default one.
    EXPECT_EQ(manager.CurrentVersion(), "0.0");
    ROOT_Slot slot;
    manager.ConvertToCurrentVersion(slot);
    EXPECT_EQ(slot.saveVersion, "0.0");
}

TEST_F(SaveConvertersTest, TheReleasedConverterBringsSlotsToItsVersion) {
    // The three versions cover a slot older than the chain, one already at its converter's
    // version, and one the chain does not know.
    for (const char* stored : {"0.0", "0.1", "3.0"}) {
        ROOT_Slot slot;
        slot.saveVersion = stored;
        (*slot.levelsDatas.find("1_1"))->RootData().completed = true;
        saveManager->ConvertToCurrentVersion(slot);
        EXPECT_EQ(slot.saveVersion, "0.1") << stored;
        EXPECT_EQ(slot.Serialize().find("\"unlocked\":true"), std::string::npos) << "its unlocking pass never runs";
    }
}

// Versions order number by number, so a two-digit part sorts after a higher single digit.
TEST_F(SaveConvertersTest, VersionsCompareNumberByNumber) {
    // `order` is the exact result, -1, 0 or 1. A version with an extra part sorts after its
    // shorter form, and a part with a letter sorts after a number.
    const struct {
        const char* first;
        const char* second;
        int order;
    } cases[] = {
        {"0.10", "0.9", 1}, {"0.1", "0.1", 0}, {"0.1", "0.1.1", -1}, {"1.0", "0.99", 1},
        {"0.0", "0.1", -1}, {"0.a", "0.b", -1}, {"0.2", "0.b", -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BaseConverter::CompareVersions(c.first, c.second), c.order) << c.first << " " << c.second;
        // Swapping the arguments must only flip the sign, as sorting relies on it.
        EXPECT_EQ(BaseConverter::CompareVersions(c.second, c.first), -c.order) << c.second << " " << c.first;
    }
    Texts unused;
    EXPECT_LT(BaseConverter::CompareByVersion(SpyConverter("0.9", unused), SpyConverter("0.10", unused)), 0);
}

// Slots read before the profile is marked initialised wait for it, frame by frame; afterwards every read
// converts at once. Nothing saves the converted form.
TEST_F(SaveConvertersTest, ConversionWaitsUntilTheProfileIsInitialised) {
    // The slots are stored before the profile is made, because its constructor reads them.
    store().setString("PlayerProfile0", ROOT_Slot(std::string("A")).Serialize());
    store().setString("PlayerProfile1", ROOT_Slot(std::string("B")).Serialize());
    auto profile = std::make_shared<ROOT_PlayerProfile>();
    Managers::SetPlayerProfile(profile);
    // A frame passes without the mark, so the conversion must still be waiting.
    loop.tick(0.25);
    EXPECT_EQ(profile->slots[1]->saveVersion, "0.0");

    Managers::MarkPlayerProfileAsInitialized();
    EXPECT_EQ(profile->slots[1]->saveVersion, "0.0") << "the waiting step checks once per frame";
    loop.tick(0.25);
    EXPECT_EQ(profile->slots[0]->saveVersion, "0.1");
    EXPECT_EQ(profile->slots[1]->saveVersion, "0.1");
    EXPECT_NE(store().getString("PlayerProfile1").find("\"saveVersion\":\"0.0\""), std::string::npos);

    // Selecting reads the slot from the store again, where it still has version "0.0"; no frame
    // runs before the check.
    profile->SelectSlot(1);
    EXPECT_EQ(profile->SelectedSlot()->saveVersion, "0.1") << "a read after initialisation converts at once";
}

TEST_F(SaveConvertersTest, SlotDroppedBeforeItsConversionIsLeftAlone) {
    store().setString("PlayerProfile0", ROOT_Slot().Serialize());
    ROOT_PlayerProfile profile;
    // A weak pointer lets the test watch the slot without keeping it alive.
    std::weak_ptr<ROOT_Slot> read = profile.slots[0];
    profile.ResetAll();
    // The waiting conversion must not own the slot, or it would still be alive here.
    ASSERT_TRUE(read.expired());
    Managers::MarkPlayerProfileAsInitialized();
    // This frame lets the pending conversion run after its slot is gone.
    loop.tick(0.25);
    EXPECT_EQ(profile.slots[0]->saveVersion, "0.0") << "a new slot is converted only when read from the store";
}

}  // namespace
}  // namespace Root::testing_saves
