// Pictures in memory, and the cache that finds them on disk.
#pragma once

#include "engine/geometry.hpp"
#include "engine/handle.hpp"
#include "engine/signal.hpp"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vemdrel {

/// Rows of premultiplied RGBA bytes, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), rgba(std::size_t{4} * width * height) {}

    /// Reads a PNG or JPEG file.
    [[nodiscard]] static std::optional<Bitmap> load(const std::string& path);
    /// From Cairo's ARGB32 rows.
    static Bitmap fromCairo(const std::uint8_t* rows, int width, int height, int stride);
    [[nodiscard]] bool savePng(const std::string& path) const;

    bool empty() const { return rgba.empty(); }
    const std::uint8_t* at(int x, int y) const { return &rgba[(std::size_t{1} * y * width + x) * 4]; }
    std::uint8_t* at(int x, int y) { return &rgba[(std::size_t{1} * y * width + x) * 4]; }
    /// Beyond the edges, the edge pixels repeat.
    Bitmap cropped(int x, int y, int w, int h) const;
    Bitmap halved() const;
};

/// A picture that never changes. Only a renderer asks for its pixels, so a run without a window decodes nothing.
class Texture : public std::enable_shared_from_this<Texture> {
public:
    /// A picture of the resources.
    Texture(Vec2 size, const std::string& directory, const std::string& name);
    Texture(Vec2 size, std::function<Bitmap()> makePixels);
    Texture(Vec2 size, Bitmap pixels);

    /// The natural size in content units, whatever the density of the pixels.
    Vec2 size() const { return naturalSize; }
    /// Never used twice, unlike an address.
    std::uint64_t id() const { return serial; }

    /// Starts making the pixels on another thread.
    void prepare();
    /// Whether `pixels` would have to wait for that thread.
    bool isBeingPrepared() const;
    const Bitmap& pixels();
    /// Frees pixels that can be made again.
    void releasePixels();

private:
    struct Source;

    Vec2 naturalSize;
    std::uint64_t serial;
    Ref<Source> source;
    std::optional<Bitmap> bitmap;
};

/// Hands out one texture per resource for as long as anything shows it.
class TextureCache {
public:
    explicit TextureCache(std::string resourceDirectory);

    /// A listed picture that was not in use has been asked for, and may soon be drawn.
    Signal<const Ref<Texture>&> opened;

    /// A picture of the resource directory; null, and reported as missing, when there is none.
    [[nodiscard]] Ref<Texture> resource(const std::string& name);
    bool hasResource(const std::string& name) const { return naturalSizes.contains(name); }
    /// Any other picture, at one pixel to the unit; null when it does not decode.
    [[nodiscard]] static Ref<Texture> file(const std::string& path);

private:
    std::string directory;
    std::map<std::string, Vec2> naturalSizes;
    std::map<std::string, std::weak_ptr<Texture>> loaded;
};

} // namespace vemdrel
