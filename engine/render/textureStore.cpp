/*
 * Puts pictures into GL textures and tells where they lie. Small ones are cut out, halved to suit
 * their shown size and packed into a shared atlas; the others get a texture of their own. Large
 * pictures announced beforehand are uploaded between frames, one at a time, and may be left out of
 * a frame until then. Each frame must lie between beginFrame() and endFrame(), which keep the
 * flags for this.
 */
#include "engine/render/textureStore.hpp"

#include <GLES2/gl2.h>

#include <utility>

namespace vemdrel {
namespace {

constexpr int kAtlasSide = 2048;
// In pixels after halving, as many as 400 by 400.
constexpr double kLargestPacked = 160'000;
/// In square content units: backgrounds, banners and full figures.
constexpr double kSmallestExpected = 50'000;
constexpr int kMostHalvings = 3;

// The texture stays bound. Clamping and the lack of mipmaps let ES 2 accept sides that are not
// powers of two; null pixels just reserve the space.
GLuint newTexture(int width, int height, const void* pixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    return name;
}

// Judged by two opposite corners, both of which must be fully opaque.
bool hasHardEdges(const Bitmap& bitmap) {
    return bitmap.at(0, 0)[3] == 255 && bitmap.at(bitmap.width - 1, bitmap.height - 1)[3] == 255;
}

/// Linear filtering skips pixels once a picture is shown at about half its size, so it is halved beforehand.
int halvingsFor(Vec2 pixels, Vec2 shown) {
    int halvings = 0;
    // The axis that shrinks least decides, so neither loses detail. 400 pixels shown at 100 give
    // 4, then 2, then 1: two halvings. Shown at 250 they give 1.6 and none.
    double ratio = std::min(pixels.x / shown.x, pixels.y / shown.y);
    while (ratio > 1.8 && halvings < kMostHalvings) {
        ratio /= 2;
        ++halvings;
    }
    return halvings;
}

int whole(double value) { return static_cast<int>(std::lround(value)); }

} // namespace

TextureStore::TextureStore() : atlas(newTexture(kAtlasSide, kAtlasSide, nullptr)) { resetAtlas(); }

TextureStore::~TextureStore() {
    glDeleteTextures(1, &atlas);
    for (const auto& [id, entry] : alone) glDeleteTextures(1, &entry.place.texture);
}

TextureStore::Place TextureStore::place(Texture& texture, const Bounds& source, Vec2 shown) {
    const auto partOfWhole = [&] {
        Place place = placeAlone(texture);
        place.uv = source;
        return place;
    };
    // Asked before pixels(), since placeAlone() has released them.
    if (alone.contains(texture.id())) return partOfWhole();

    const Bitmap& pixels = texture.pixels();
    const Vec2 size{source.width() * pixels.width, source.height() * pixels.height};
    const int x = whole(source.xMin * pixels.width);
    const int y = whole(source.yMin * pixels.height);
    const int halvings = halvingsFor(size, shown);
    // The halvings are at most 3 and so stay clear of y in the low 8 bits.
    const Key key{texture.id(), std::uint64_t(x) << 32 | std::uint64_t(y) << 8 | std::uint64_t(halvings)};
    if (const auto found = packed.find(key); found != packed.end()) return found->second;
    // Each halving quarters the area: 800 by 600 halved once counts as 120,000 and is packed. The
    // side limit leaves room for the rim.
    if (size.x * size.y / (1 << halvings * 2) > kLargestPacked || std::max(size.x, size.y) > kAtlasSide - 2)
        return partOfWhole();

    Bitmap part = pixels.cropped(x, y, std::max(whole(size.x), 1), std::max(whole(size.y), 1));
    for (int i = 0; i < halvings; ++i) part = part.halved();
    const auto place = pack(part);
    // When the atlas is full, the picture gets its own texture and keeps it, as those are looked
    // up first.
    return place ? packed[key] = *place : partOfWhole();
}

TextureStore::Place TextureStore::placeAlone(Texture& texture) {
    const auto [entry, isNew] = alone.try_emplace(texture.id());
    if (isNew) {
        const Bitmap& pixels = texture.pixels();
        entry->second = {texture.weak_from_this(),
                         {.texture = newTexture(pixels.width, pixels.height, pixels.rgba.data()),
                          .uv = {0, 0, 1, 1},
                          .texelSize = {1.0 / pixels.width, 1.0 / pixels.height},
                          .hasHardEdges = hasHardEdges(pixels)}};
        // The pixels go once GL has its copy; the size needed later is kept in texelSize.
        texture.releasePixels();
        hasUploadedAlone = true;
        ++uploads;
    }
    return entry->second.place;
}

// Starts the preparation of any picture, but puts just the large ones on the list.
void TextureStore::expect(const Ref<Texture>& texture) {
    texture->prepare();
    if (texture->size().x * texture->size().y >= kSmallestExpected) expected.push_back(texture);
}

bool TextureStore::isExpected(const Texture& texture) const {
    return std::ranges::any_of(expected, [&](const auto& other) { return other.lock().get() == &texture; });
}

// An expected picture waits while it is being prepared or when this frame has had its large
// upload. A patient frame waits for it instead.
bool TextureStore::isLate(Texture& texture) {
    return !isPatientFrame && !alone.contains(texture.id()) && isExpected(texture) &&
           (hasUploadedAlone || texture.isBeingPrepared());
}

void TextureStore::endFrame() {
    std::erase_if(expected, [this](const auto& handle) {
        const auto texture = handle.lock();
        if (!texture || alone.contains(texture->id())) return true;
        // Stays on the list for a later frame. This also ends the uploads after the first, because
        // placeAlone() sets the flag.
        if (hasUploadedAlone || texture->isBeingPrepared()) return false;
        // Smaller pictures leave the list without an upload; the atlas can take them when they are
        // drawn.
        if (const Bitmap& pixels = texture->pixels(); pixels.width * pixels.height > kLargestPacked) {
            placeAlone(*texture);
            hasUploadedAhead = true;
        }
        return true;
    });
}

void TextureStore::beginFrame(bool isPatient) {
    isPatientFrame = isPatient;
    // An upload made after the last frame counts against this one. The atlas is reset here and not
    // while drawing, because vertices already made point into it.
    hasUploadedAlone = std::exchange(hasUploadedAhead, false);
    // Old texts are never taken out one by one: a full atlas starts again with what is on screen.
    if (isAtlasFull) resetAtlas();
    std::erase_if(alone, [](const auto& entry) {
        if (!entry.second.owner.expired()) return false;
        glDeleteTextures(1, &entry.second.place.texture);
        return true;
    });
}

double TextureStore::bytes() const {
    double texels = kAtlasSide * kAtlasSide;
    // The inverse of the texel size is the width times the height; each texel takes 4 bytes.
    for (const auto& [id, entry] : alone) texels += 1 / (entry.place.texelSize.x * entry.place.texelSize.y);
    return texels * 4;
}

void TextureStore::resetAtlas() {
    shelves.clear();
    packed.clear();
    isAtlasFull = false;
    Bitmap white(1, 1);
    white.rgba.assign(4, 255);
    // Packed first, while the atlas is empty, so plain fills have their white texel.
    whiteSpot = pack(white).value_or(Place());
}

std::optional<TextureStore::Place> TextureStore::pack(const Bitmap& bitmap) {
    // A rim of repeated edge pixels keeps the neighbours from bleeding in.
    const Bitmap rimmed = bitmap.cropped(-1, -1, bitmap.width + 2, bitmap.height + 2);
    Shelf* shelf = shelfFor(rimmed.width, rimmed.height);
    if (!shelf) {
        isAtlasFull = true;
        return std::nullopt;
    }
    const int x = std::exchange(shelf->used, shelf->used + rimmed.width);
    glBindTexture(GL_TEXTURE_2D, atlas);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, shelf->y, rimmed.width, rimmed.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    rimmed.rgba.data());
    ++uploads;

    constexpr double texel = 1.0 / kAtlasSide;
    // Steps over the rim, so the place covers the picture alone.
    const Vec2 corner{(x + 1) * texel, (shelf->y + 1) * texel};
    return Place{.texture = atlas,
                 .uv = {corner.x, corner.y, corner.x + bitmap.width * texel, corner.y + bitmap.height * texel},
                 .texelSize = {texel, texel},
                 .hasHardEdges = hasHardEdges(bitmap)};
}

// Shelves are stacked from the top and filled from the left. The width of a new one needs no
// check: place() admits at most 2046 pixels, and the rim makes that 2048.
TextureStore::Shelf* TextureStore::shelfFor(int width, int height) {
    for (Shelf& shelf : shelves) {
        // A shelf much taller than the picture would waste space: a height of 20 accepts shelves
        // up to 38.
        const bool suits = height <= shelf.height && shelf.height <= height * 3 / 2 + 8;
        if (suits && shelf.used + width <= kAtlasSide) return &shelf;
    }
    const int top = shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
    // Rounded up to a multiple of 8, so that similar heights share a shelf: 20 becomes 24.
    const int shelfHeight = (height + 7) / 8 * 8;
    if (top + shelfHeight > kAtlasSide) return nullptr;
    return &shelves.emplace_back(Shelf{.y = top, .height = shelfHeight});
}

} // namespace vemdrel
