#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/render/textures.h"

namespace engine::detail {

// A line of text drawn white, to be tinted when drawn.
struct TextLine {
    SDL_Texture* texture = nullptr;
    int width = 0;   // pixels
    int height = 0;
    int ascent = 0;  // pixels from the top down to the baseline
};

// Values kept while they are asked for every frame.
template <class T>
class FrameCache {
public:
    // The kept value, else make()'s, kept from now on.
    template <class Make>
    T& get(const std::string& key, Make make) {
        auto found = m_values.find(key);
        if (found == m_values.end()) found = m_values.emplace(key, make()).first;
        m_used.insert(key);
        return found->second;
    }
    // Drops the values not asked for since the previous call.
    void endFrame() {
        std::erase_if(m_values, [this](const auto& entry) { return !m_used.contains(entry.first); });
        m_used.clear();
    }
    void clear() { m_values.clear(); }

private:
    std::unordered_map<std::string, T> m_values;
    std::unordered_set<std::string> m_used;
};

// Fonts by the name labels give, opened from TTF files at any pixel size, and the lines drawn with them,
// kept while they are drawn every frame. A name is the file "<name>.ttf" (or "<name>-Regular.ttf") in the
// first of the folders holding it; the names "" and "Default" and names without a file are the default
// font file, a missing name warned about once. A default file that cannot be opened is logged once; no
// line is drawn then.
class Fonts {
public:
    // The game's own fonts folder, then the system's font folders and their subfolders.
    static std::vector<std::filesystem::path> standardFolders();

    Fonts(SDL_Renderer* renderer, std::string defaultPath, std::vector<std::filesystem::path> folders = standardFolders());
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    bool hasDefault() const { return m_default != nullptr; }
    // style is a TTF_STYLE_* set. None for empty text or when the font or the rendering fails.
    const TextLine* line(const std::string& font, const std::string& utf8, int pixelSize, int style);
    // Pixels the text advances at that size and style; 0 when it cannot be measured.
    int width(const std::string& font, const std::string& utf8, int pixelSize, int style);
    // Drops the lines and widths not asked for since the previous call.
    void endFrame();

private:
    struct FontDeleter {
        void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
    };
    struct Entry {
        TexturePtr texture;
        TextLine line;
    };
    // The named font set to the size and style; none without any font.
    TTF_Font* prepared(const std::string& font, int pixelSize, int style);
    TTF_Font* byName(const std::string& name);
    std::filesystem::path fileFor(const std::string& name) const;
    std::unique_ptr<Entry> render(TTF_Font* font, const std::string& utf8, int pixelSize);

    SDL_Renderer* m_renderer;
    std::vector<std::filesystem::path> m_folders;
    bool m_ttfStarted = false;
    TTF_Font* m_default = nullptr;
    std::unordered_map<std::string, std::unique_ptr<TTF_Font, FontDeleter>> m_opened;
    // Names resolved to a font (the default one for names without a file).
    std::unordered_map<std::string, TTF_Font*> m_byName;
    // A font's glyphs are dropped whenever its size changes, so the size is set only when it differs.
    std::unordered_map<const TTF_Font*, int> m_sizes;
    FrameCache<std::unique_ptr<Entry>> m_lines;
    FrameCache<int> m_widths;
};

}  // namespace engine::detail
