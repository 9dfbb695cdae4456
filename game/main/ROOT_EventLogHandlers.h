#pragma once

#include <optional>
#include <string>

namespace Root {

class ROOT_EventManager;

// The event bus's own handlers, which know the types of every subsystem: the event-log line of each
// logged event and, in their places among them, the UI refresh and the music themes of the menus and of
// a content load. This library installs them; the bus's Init subscribes them.
class ROOT_EventLogHandlers {
public:
    ROOT_EventLogHandlers() = delete;

    // Subscribes every handler on the bus, in the order the bus has always had them.
    static void Subscribe(ROOT_EventManager& bus);

    // What a content load asks of the theme manager: the content, its location number, the level text
    // (number and flags) and the cross-fade in seconds.
    struct ContentThemeRequest {
        std::string contentID;
        int locationNo = -1;
        std::string levelName;
        float duration = 0.5f;
        bool operator==(const ContentThemeRequest&) const = default;
    };
    // The theme request of a content load; none during a debug start, for a blank id (the menus) and
    // while the current content is a cutscene, or without a level launcher to read the id.
    static std::optional<ContentThemeRequest> ContentThemeFor(const std::string& contentID);
};

}  // namespace Root
