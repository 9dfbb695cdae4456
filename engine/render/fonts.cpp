/*
 * Finds and opens fonts by name and turns lines of text into white textures, or measures them,
 * keeping both as long as they are asked for each frame. A request is first looked up by font,
 * size, style and text; only a miss resolves the name to a file, sets the shared font object to
 * the size and style, and renders. Without the default font nothing is drawn or measured. The
 * owner has to call endFrame once per frame, after drawing.
 */
#include "engine/render/fonts.h"

#include <algorithm>
#include <system_error>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/storage/paths.h"

namespace engine::detail {

namespace {

// The size fonts are opened at; every line sets its own.
constexpr int openingSize = 16;

const char* const systemFontFolder = "/usr/share/fonts/truetype";

bool isDefaultName(const std::string& name) { return name.empty() || name == "Default"; }

// The same words at another size or style are another entry, such as "Default/16/0/Hello". The
// name goes in as given, so "" and "Default" have separate entries.
std::string cacheKey(const std::string& font, const std::string& utf8, int pixelSize, int style) {
    return font + "/" + std::to_string(pixelSize) + "/" + std::to_string(style) + "/" + utf8;
}

}  // namespace

std::vector<std::filesystem::path> Fonts::standardFolders() {
    // These two stay in front, because the sort below starts behind them: the game's own fonts win
    // over the system's.
    std::vector<std::filesystem::path> folders{Paths::resources() / "Fonts", systemFontFolder};
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty loop instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(systemFontFolder, error)) {
        if (entry.is_directory(error)) folders.push_back(entry.path());
    }
    // Directory order differs between machines; the same name must find the same file everywhere.
    std::sort(folders.begin() + 2, folders.end());
    return folders;
}

Fonts::Fonts(SDL_Renderer* renderer, std::string defaultPath, std::vector<std::filesystem::path> folders)
    : m_renderer(renderer), m_folders(std::move(folders)) {
    // TTF_Init returns 0 on success. The result is kept so that the destructor quits only what was
    // started.
    m_ttfStarted = TTF_Init() == 0;
    if (m_ttfStarted) m_default = TTF_OpenFont(defaultPath.c_str(), openingSize);
    if (!m_default) log::error("The font " + defaultPath + " could not be opened (" + TTF_GetError() + "); texts are not drawn.");
}

Fonts::~Fonts() {
    // Cached textures and named fonts go first, since every font must be closed before TTF_Quit.
    m_lines.clear();
    m_opened.clear();
    if (m_default) TTF_CloseFont(m_default);
    if (m_ttfStarted) TTF_Quit();
}

std::filesystem::path Fonts::fileFor(const std::string& name) const {
    // A name is a file name, never a path out of the folders.
    if (name.find_first_of("/\\") != std::string::npos || name.starts_with(".")) return {};
    std::error_code error;
    for (const auto& folder : m_folders) {
        // Both spellings are tried in one folder before the next, so an earlier folder's
        // "-Regular" file beats a later folder's plain one.
        for (const char* suffix : {".ttf", "-Regular.ttf"}) {
            const std::filesystem::path file = folder / (name + suffix);
            if (std::filesystem::is_regular_file(file, error)) return file;
        }
    }
    return {};
}

TTF_Font* Fonts::byName(const std::string& name) {
    if (isDefaultName(name) || !m_default) return m_default;
    if (auto known = m_byName.find(name); known != m_byName.end()) return known->second;
    TTF_Font* font = m_default;
    const std::filesystem::path file = fileFor(name);
    if (file.empty()) {
        log::warning("No font file for the font \"" + name + "\"; its texts are drawn with the default font.");
    } else if (TTF_Font* opened = TTF_OpenFont(file.string().c_str(), openingSize)) {
        m_opened.emplace(file.string(), opened);
        font = opened;
    } else {
        log::warning("The font file " + file.string() + " could not be opened (" + TTF_GetError() +
                     "); its texts are drawn with the default font.");
    }
    // A failed name is stored with the default font, which keeps the file search and the warning
    // to once per name.
    m_byName.emplace(name, font);
    return font;
}

// One font object serves all sizes and styles, so it must be prepared directly before each use.
TTF_Font* Fonts::prepared(const std::string& name, int pixelSize, int style) {
    TTF_Font* font = pixelSize >= 1 ? byName(name) : nullptr;
    if (!font) return nullptr;
    // A new entry starts at 0, which no accepted size equals, so the first use sets the size.
    if (int& size = m_sizes[font]; size != pixelSize) {
        TTF_SetFontSize(font, pixelSize);
        size = pixelSize;
    }
    if (TTF_GetFontStyle(font) != style) TTF_SetFontStyle(font, style);
    return font;
}

const TextLine* Fonts::line(const std::string& font, const std::string& utf8, int pixelSize, int style) {
    if (!m_default || utf8.empty() || pixelSize < 1) return nullptr;
    // A failed line is kept as null, so it is not rendered and logged again each frame. The
    // returned pointer holds until endFrame drops the entry.
    const std::unique_ptr<Entry>& entry = m_lines.get(cacheKey(font, utf8, pixelSize, style), [&] {
        return render(prepared(font, pixelSize, style), utf8, pixelSize);
    });
    return entry ? &entry->line : nullptr;
}

int Fonts::width(const std::string& font, const std::string& utf8, int pixelSize, int style) {
    if (!m_default || utf8.empty() || pixelSize < 1) return 0;
    return m_widths.get(cacheKey(font, utf8, pixelSize, style), [&] {
        int width = 0;
        TTF_Font* sized = prepared(font, pixelSize, style);
        // TTF_SizeUTF8 returns 0 on success.
        return sized && TTF_SizeUTF8(sized, utf8.c_str(), &width, nullptr) == 0 ? width : 0;
    });
}

std::unique_ptr<Fonts::Entry> Fonts::render(TTF_Font* font, const std::string& utf8, int pixelSize) {
    if (!font) return nullptr;
    const SurfacePtr surface(TTF_RenderUTF8_Blended(font, utf8.c_str(), SDL_Color{255, 255, 255, 255}));
    TexturePtr texture = surface ? textureFrom(m_renderer, surface.get()) : nullptr;
    if (!texture) {
        // The text's start names it to whoever wrote it; a line too wide for one texture is the usual cause.
        size_t cut = 0;
        while (cut < utf8.size() && cut < 40) decodeUtf8(utf8, cut);
        const std::string start = cut < utf8.size() ? utf8.substr(0, cut) + "..." : utf8;
        log::warning("A line of text could not be drawn (\"" + start + "\" at " + std::to_string(pixelSize) +
                     " px): " + TTF_GetError());
        return nullptr;
    }
    auto entry = std::make_unique<Entry>();
    // Takes the raw pointer before the next line moves its owner into the entry, which leaves the
    // texture where it is.
    entry->line = {texture.get(), surface->w, surface->h, TTF_FontAscent(font)};
    entry->texture = std::move(texture);
    return entry;
}

void Fonts::endFrame() {
    m_lines.endFrame();
    m_widths.endFrame();
}

}  // namespace engine::detail
