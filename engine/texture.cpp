/*
 * Turns image files, Cairo rows and generator functions into premultiplied RGBA bitmaps, and
 * shares live textures by resource name. A texture built from a source starts with only its size;
 * `prepare` starts the decoding on another thread, and `pixels` collects that result or does the
 * work on the spot. `releasePixels` drops the bitmap but keeps the source, so the next `pixels`
 * makes it again. The cache reads sizes from pictures.json up front, so a picture's size is known
 * before it is decoded.
 */
#include "engine/texture.hpp"

#include "engine/engine.hpp"

#include <SDL_image.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <fstream>
#include <future>

namespace vemdrel {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// What every GL implementation that we run on can hold.
constexpr int kLargestSide = 4096;

// Raised before it is read, so the first id is 1 and no texture has id 0.
constinit std::uint64_t texturesMade = 0;

// The surface borrows the bitmap's bytes: freeing it leaves them alone, and the bitmap must
// outlive it without being resized.
Surface surfaceOver(Bitmap& bitmap) {
    return {SDL_CreateRGBSurfaceWithFormatFrom(bitmap.rgba.data(), bitmap.width, bitmap.height, 32, bitmap.width * 4,
                                               SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

// Adding 127 before dividing by 255 rounds to the nearest value: 200 at alpha 128 becomes 25727 /
// 255 = 100. Opaque pixels would come out unchanged and are skipped.
void premultiply(Bitmap& bitmap) {
    for (std::size_t i = 0; i < bitmap.rgba.size(); i += 4) {
        const unsigned alpha = bitmap.rgba[i + 3];
        if (alpha == 255) continue;
        for (std::size_t c = i; c < i + 3; ++c)
            bitmap.rgba[c] = static_cast<std::uint8_t>((bitmap.rgba[c] * alpha + 127) / 255);
    }
}

} // namespace

std::optional<Bitmap> Bitmap::load(const std::string& path) {
    // The decoders start themselves on first use, but not safely from two threads at once.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
    if (!file) return std::nullopt;
    // Downloads come this way too, and reach no decoder but these two.
    const Surface decoded(IMG_isPNG(file)   ? IMG_LoadPNG_RW(file)
                          : IMG_isJPG(file) ? IMG_LoadJPG_RW(file)
                                            : nullptr,
                          SDL_FreeSurface);
    // These loaders leave the file open, so it is closed here whichever branch was taken.
    SDL_RWclose(file);
    if (!decoded || decoded->w > kLargestSide || decoded->h > kLargestSide) return std::nullopt;

    Bitmap bitmap(decoded->w, decoded->h);
    // Without this, a picture with alpha would be blended onto the empty bitmap instead of copied
    // with its alpha.
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(bitmap).get(), nullptr) != 0) return std::nullopt;
    // Three bytes a pixel hold no alpha, so the blit has set it to 255 and there is nothing to
    // multiply.
    if (decoded->format->BytesPerPixel != 3) premultiply(bitmap);
    return bitmap;
}

// Cairo's pixels are native-endian words and already premultiplied, so only the byte order
// changes. The stride may exceed four times the width, as Cairo pads its rows.
Bitmap Bitmap::fromCairo(const std::uint8_t* rows, int width, int height, int stride) {
    Bitmap bitmap(width, height);
    SDL_ConvertPixels(width, height, SDL_PIXELFORMAT_ARGB8888, rows, stride, SDL_PIXELFORMAT_RGBA32, bitmap.rgba.data(),
                      width * 4);
    return bitmap;
}

bool Bitmap::savePng(const std::string& path) const {
    // `surfaceOver` needs a bitmap that it may write to, and this one is const.
    Bitmap copy = *this;
    const Surface surface = surfaceOver(copy);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

// Columns before `first` repeat the left edge, those from `last` on the right edge, and those
// between are copied in one piece. With a width of 10, x = -2 and w = 14, `first` is 2 and `last`
// is 12. The source must hold at least one pixel.
Bitmap Bitmap::cropped(int x, int y, int w, int h) const {
    Bitmap part(w, h);
    const int first = std::clamp(-x, 0, w);
    // The lower bound `first` keeps the ranges in order when the part lies wholly to one side;
    // beyond the right edge both are 0 and the right edge fills the row.
    const int last = std::clamp(width - x, first, w);
    for (int row = 0; row < h; ++row) {
        const int sourceRow = std::clamp(y + row, 0, height - 1);
        for (int column = 0; column < first; ++column) std::memcpy(part.at(column, row), at(0, sourceRow), 4);
        if (first < last) std::memcpy(part.at(first, row), at(x + first, sourceRow), std::size_t{4} * (last - first));
        for (int column = last; column < w; ++column) std::memcpy(part.at(column, row), at(width - 1, sourceRow), 4);
    }
    return part;
}

// Averages blocks of two by two pixels. Odd sides round up, and the last pixel then pairs with
// itself: a width of 5 gives 3, whose last column reads column 4 twice. Since colours are
// premultiplied, transparent pixels do not tint the average.
Bitmap Bitmap::halved() const {
    Bitmap half((width + 1) / 2, (height + 1) / 2);
    for (int y = 0; y < half.height; ++y) {
        const int below = std::min(y * 2 + 1, height - 1);
        for (int x = 0; x < half.width; ++x) {
            const int beside = std::min(x * 2 + 1, width - 1);
            for (int c = 0; c < 4; ++c) {
                const int sum = at(x * 2, y * 2)[c] + at(beside, y * 2)[c] + at(x * 2, below)[c] + at(beside, below)[c];
                half.at(x, y)[c] = static_cast<std::uint8_t>((sum + 2) / 4);
            }
        }
    }
    return half;
}

// What it takes to make the pixels, again if need be. Destroying it during a decode waits for that
// thread, as futures of `std::async` do.
struct Texture::Source {
    std::function<std::optional<Bitmap>()> makePixels;
    std::string name;
    std::future<std::optional<Bitmap>> decoding;
};

Texture::Texture(Vec2 size, const std::string& directory, const std::string& name)
    : naturalSize(size), serial(++texturesMade),
      source(std::make_shared<Source>(Source{[path = directory + "/" + name] { return Bitmap::load(path); }, name})) {}

Texture::Texture(Vec2 size, std::function<Bitmap()> makePixels)
    : naturalSize(size), serial(++texturesMade), source(std::make_shared<Source>(Source{std::move(makePixels)})) {}

// Has no source, so these pixels cannot be made again and `releasePixels` leaves them in place.
Texture::Texture(Vec2 size, Bitmap pixels) : naturalSize(size), serial(++texturesMade), bitmap(std::move(pixels)) {}

void Texture::prepare() {
    // The bitmap is tested first because a texture without a source always has one. A second call
    // during a decode starts nothing.
    if (!bitmap && !source->decoding.valid()) source->decoding = std::async(std::launch::async, source->makePixels);
}

bool Texture::isBeingPrepared() const {
    return source && source->decoding.valid() &&
           source->decoding.wait_for(std::chrono::seconds(0)) != std::future_status::ready;
}

const Bitmap& Texture::pixels() {
    // Taking the result leaves the future invalid, so `prepare` can start afresh after a release.
    if (!bitmap) bitmap = source->decoding.valid() ? source->decoding.get() : source->makePixels();
    if (!bitmap) engine->resourceMissing.emit(source->name);
    // One transparent pixel takes the place of a failed or empty picture, so callers get something
    // to draw and the failure is not reported again until a release.
    if (!bitmap || bitmap->empty()) bitmap = Bitmap(1, 1);
    return *bitmap;
}

void Texture::releasePixels() {
    if (source) bitmap.reset();
}

TextureCache::TextureCache(std::string resourceDirectory) : directory(std::move(resourceDirectory)) {
    // With exceptions off, a file that is absent or malformed parses to a discarded value, which
    // the object test below rejects.
    const auto index = nlohmann::json::parse(std::ifstream(directory + "/pictures.json"), nullptr, false);
    if (!index.is_object()) throw std::runtime_error("no baked resources in " + directory);
    for (const auto& [name, size] : index.items()) naturalSizes[name] = {size.at(0), size.at(1)};
}

Ref<Texture> TextureCache::resource(const std::string& name) {
    const auto size = naturalSizes.find(name);
    if (size == naturalSizes.end()) {
        engine->resourceMissing.emit(name);
        return nullptr;
    }
    // The slot holds a weak pointer, so once the last user lets go, the next request makes a new
    // texture and emits `opened` again.
    auto& slot = loaded[name];
    if (auto texture = slot.lock()) return texture;

    auto texture = std::make_shared<Texture>(size->second, directory, name);
    slot = texture;
    opened.emit(texture);
    return texture;
}

Ref<Texture> TextureCache::file(const std::string& path) {
    auto bitmap = Bitmap::load(path);
    if (!bitmap) return nullptr;
    const Vec2 size{static_cast<double>(bitmap->width), static_cast<double>(bitmap->height)};
    return std::make_shared<Texture>(size, std::move(*bitmap));
}

} // namespace vemdrel
