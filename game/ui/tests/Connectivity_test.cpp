/*
 * Checks how ROOT_DownloadManager sees the connection and what it tells the player: the name of
 * the connection type, the event raised when the connection comes or goes, the error popup, and
 * the offline popup that blocks play. Tests set a stubbed reachability, then either run a frame so
 * that the manager notices the change, or call it and answer its popup with the confirm button.
 * Raised events collect in a list, and messages are read from the popup itself.
 */
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/destroy.h"
#include "engine/core/game_object.h"
#include "engine/core/loop.h"
#include "engine/storage/reachability.h"
#include "game/core/managers/Managers.h"
#include "game/core/managers/ROOT_EventManager.h"
#include "game/core/tests/ScopedGameState.h"
#include "game/ui/manager/ROOT_DownloadManager.h"
#include "game/ui/manager/ROOT_UIManager.h"
#include "game/ui/popups/ROOT_ConfirmationPopup.h"
#include "game/ui/tests/UITestScene.h"

namespace Root {
namespace {

using engine::NetworkReachability;
using ErrorType = ROOT_DownloadManager::ErrorType;

// The event bus, the UI with its confirmation popup (no language manager: texts stay keys) and the
// download manager, over a stubbed reachability.
class ConnectivityTest : public testing::Test {
protected:
    void SetUp() override {
        // Stubbed before the manager exists, so its first frame takes a connected state as the
        // starting point whatever network the machine has.
        engine::Reachability::setForTests(NetworkReachability::Lan);
        auto& base = engine::GameObject::create("Base");
        events = base.addComponent<ROOT_EventManager>();
        popup = scene.AddConfirmationPopup();
        // The reference is set by hand, as this SetUp makes no Init call on the UI manager.
        scene.ui->confirmationPopup = popup;
        download = base.addComponent<ROOT_DownloadManager>();
        // Subscribed before the first frame, so an event wrongly raised there would show up in the
        // list.
        subscriptions.push_back(events->ConnectionChanged.subscribe([this](bool available) { changes.push_back(available); }));
        loop.tick(0.25);  // the popup wires its buttons on its first frame
    }
    // The stub is static and would otherwise stay in force for tests that run later in the same
    // process.
    void TearDown() override { engine::Reachability::setForTests(std::nullopt); }

    static void reach(NetworkReachability value) { engine::Reachability::setForTests(value); }
    void pressConfirm() { popup->confirmButton->press(); }
    // Open: in the UI manager's open list (without an animation a closed popup stays visible).
    bool popupOpen() const { return scene.ui->IsPopupOpened(popup->name()); }
    // Gives "<closed>" for a popup that is not open, so one comparison covers both the message and
    // the absence of a popup. The text has to be guarded like this because a closed popup can keep
    // its old one.
    std::string shownMessage() const {
        return popupOpen() ? testing_support::UITestScene::TextOf(popup->descriptionText) : "<closed>";
    }

    testing_support::ScopedGameState scoped{"connectivity"};
    engine::Loop loop;
    testing_support::UITestScene scene;
    ROOT_EventManager* events = nullptr;
    ROOT_ConfirmationPopup* popup = nullptr;
    ROOT_DownloadManager* download = nullptr;
    std::vector<bool> changes;
    // Declared after the list its handler writes to, so it is destroyed before that list.
    std::vector<engine::Subscription> subscriptions;
};

TEST_F(ConnectivityTest, ConnectionTypeNamesTheReachability) {
    struct Case {
        NetworkReachability reachability;
        const char* type;
        bool data, lan, none;
    };
    // Exactly one of the three flags holds in each row. The answers follow the stub at once,
    // without a frame in between.
    const Case cases[] = {
        {NetworkReachability::Lan, "wifi", false, true, false},
        {NetworkReachability::Carrier, "mobile", true, false, false},
        {NetworkReachability::None, "none", false, false, true},
    };
    for (const Case& c : cases) {
        reach(c.reachability);
        EXPECT_EQ(ROOT_DownloadManager::ConnectionType(), c.type);
        EXPECT_EQ(ROOT_DownloadManager::IsDataConnection(), c.data) << c.type;
        EXPECT_EQ(ROOT_DownloadManager::IsCableOrWifiConnection(), c.lan) << c.type;
        EXPECT_EQ(ROOT_DownloadManager::NoConnectionDetected(), c.none) << c.type;
    }
}

TEST_F(ConnectivityTest, ConnectionChangedIsRaisedOnceOnEachFrameWhereTheConnectionComesOrGoes) {
    EXPECT_TRUE(changes.empty()) << "the first frame only takes the state";

    // Changing the stub raises nothing by itself; the manager compares states on the next frame.
    // The frame after that sees no difference and stays silent.
    reach(NetworkReachability::None);
    loop.tick(0.25);
    EXPECT_EQ(changes, std::vector<bool>{false});
    loop.tick(0.25);
    EXPECT_EQ(changes.size(), 1u);

    reach(NetworkReachability::Carrier);
    loop.tick(0.25);
    EXPECT_EQ(changes, (std::vector<bool>{false, true}));
    reach(NetworkReachability::Lan);
    loop.tick(0.25);
    EXPECT_EQ(changes.size(), 2u) << "a change of connection type is no change of connection";
}

TEST_F(ConnectivityTest, HandleErrorShowsTheMessageOfItsType) {
    struct Case {
        ErrorType type;
        NetworkReachability reachability;
        const char* plain;
        int size;
        std::optional<std::string> message;  // none: no popup
    };
    // The message is the key of the type, then a line break and the plain text if there is one,
    // all inside a size tag when the size is above zero: 40 gives a tag, 0 and -5 do not. A
    // download error while offline becomes the no-connection message and loses both its text and
    // its size, whereas a save error keeps its own. The type None and a value outside the enum
    // open no popup.
    const Case cases[] = {
        {ErrorType::Download, NetworkReachability::Lan, "", 0, "ui_download_error_download"},
        {ErrorType::Download, NetworkReachability::Lan, "file 3", 0, "ui_download_error_download\nfile 3"},
        {ErrorType::Download, NetworkReachability::None, "file 3", 40, "ui_download_error_noconnection"},
        {ErrorType::Save, NetworkReachability::None, "disk", 40, "<size=40>ui_download_error_save\ndisk</size>"},
        {ErrorType::NoSpace, NetworkReachability::Lan, "", -5, "ui_download_error_nospace"},
        {ErrorType::NoConnection, NetworkReachability::Lan, "", 12, "<size=12>ui_download_error_noconnection</size>"},
        {ErrorType::None, NetworkReachability::Lan, "disk", 40, std::nullopt},
        {static_cast<ErrorType>(9), NetworkReachability::Lan, "disk", 40, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " " << c.plain);
        // Each row starts from a closed popup, so one left open by the row before cannot pass for
        // this row's.
        popup->Close();
        reach(c.reachability);
        bool confirmed = false;
        download->HandleError(c.type, [&] { confirmed = true; }, c.plain, c.size);
        EXPECT_EQ(shownMessage(), c.message.value_or("<closed>"));
        if (!c.message) continue;
        using testing_support::UITestScene;
        EXPECT_EQ(UITestScene::TextOf(popup->titleText), "ui_download_error_header");
        EXPECT_EQ(UITestScene::TextOf(popup->okText), "ui_ok");
        EXPECT_FALSE(UITestScene::Shown(popup->declineButton.get())) << "one button";
        EXPECT_EQ(popup->gameObject().parent(), scene.onTopCanvas) << "on top";
        EXPECT_EQ(popup->gameObject().siblingIndex(), 1) << "not last: the dim first, then the popup";
        EXPECT_FALSE(UITestScene::Shown(popup->returnButton.get())) << "no close button";
        pressConfirm();
        // Only the download error swaps its action when offline; the save row is offline as well
        // and still runs the one it was given.
        const bool offlineDownload = c.type == ErrorType::Download && c.reachability == NetworkReachability::None;
        EXPECT_EQ(confirmed, !offlineDownload) << "offline, the download error drops the given action";
    }
}

TEST_F(ConnectivityTest, OfflinePopupComesBackWhileOfflineAndReportsTheConnectionOnceItReturns) {
    int restored = 0;
    const engine::Subscription connectionRestoredAfterOfflinePopup = download->ConnectionRestoredAfterOfflinePopup.subscribe([&] { ++restored; });

    // This call must not raise the restored event either: the count of 1 expected after the
    // reconnection would otherwise be 2.
    download->BlockPlayingByOfflinePopupIfNoConnection();
    EXPECT_FALSE(popupOpen()) << "online: nothing to block";

    reach(NetworkReachability::None);
    download->BlockPlayingByOfflinePopupIfNoConnection();
    EXPECT_EQ(shownMessage(), "ui_download_error_noconnection");
    EXPECT_FALSE(download->connectedOnLastCheck);
    // Confirming checks the connection again, and while there is none the popup returns with the
    // same message.
    pressConfirm();
    EXPECT_EQ(shownMessage(), "ui_download_error_noconnection") << "still offline: shown again";

    // No frame runs between this change and the press, so it is the confirm action itself that
    // reads the new state, updates the last check and raises the event.
    reach(NetworkReachability::Carrier);
    pressConfirm();
    EXPECT_FALSE(popupOpen());
    EXPECT_EQ(restored, 1);
    EXPECT_TRUE(download->connectedOnLastCheck);
    download->BlockPlayingByOfflinePopupIfNoConnection();
    // Nothing was blocked this time, so a call while online does not report the connection as
    // restored again.
    EXPECT_EQ(restored, 1);
}

TEST_F(ConnectivityTest, OfflinePopupOutlivingTheManagerConfirmsHarmlessly) {
    reach(NetworkReachability::None);
    download->BlockPlayingByOfflinePopupIfNoConnection();
    engine::destroy(*download);
    // A frame passes before the press, so the manager is gone by then even if its destruction
    // waits for the end of the frame.
    loop.tick(0.25);
    pressConfirm();
    // The connection is still down, but with the manager gone nothing opens the popup again,
    // unlike in the test above.
    EXPECT_FALSE(popupOpen());
}

}  // namespace
}  // namespace Root
