// Where pictures live on the GPU: small ones side by side in one atlas, so that they draw together; large ones alone.
#pragma once

#include "engine/texture.hpp"

#include <array>
#include <unordered_map>

namespace vemdrel {

class TextureStore {
public:
    struct Place {
        unsigned texture = 0;
        Bounds uv;
        Vec2 texelSize;
        /// The picture reaches its edges, which therefore need smoothing when it is turned.
        bool hasHardEdges = true;
    };

    TextureStore();
    ~TextureStore();
    TextureStore(const TextureStore&) = delete;
    TextureStore& operator=(const TextureStore&) = delete;

    /// A white spot of the atlas, for plain fills.
    Place white() const { return whiteSpot; }
    /// The `source` part of a picture, fit to be drawn `shown` pixels large.
    Place place(Texture& texture, const Bounds& source, Vec2 shown);
    /// A texture of the picture's own, as filters and masks need.
    Place placeAlone(Texture& texture);

    /// Decodes the picture on another thread and, if it is large, uploads it in some frame that has time for it.
    void expect(const Ref<Texture>& texture);
    /// A large picture that is on its way. It appears a frame or two late, rather than holding the frame up.
    bool isLate(Texture& texture);

    /// Frees what is no longer used. Places from before are void. In a patient frame nothing is late.
    void beginFrame(bool isPatient);
    void endFrame();
    double bytes() const;
    /// Changes with every upload.
    std::uint64_t revision() const { return uploads; }

private:
    struct Alone {
        std::weak_ptr<Texture> owner;
        Place place;
    };
    struct Shelf {
        int y = 0;
        int height = 0;
        int used = 0;
    };
    /// The texture, the corner of its part, and how often that was halved.
    using Key = std::array<std::uint64_t, 2>;
    struct KeyHash {
        std::size_t operator()(const Key& key) const { return key[0] * 0x9E3779B97F4A7C15 ^ key[1]; }
    };

    bool isExpected(const Texture& texture) const;
    void resetAtlas();
    std::optional<Place> pack(const Bitmap& bitmap);
    Shelf* shelfFor(int width, int height);

    unsigned atlas = 0;
    std::vector<Shelf> shelves;
    bool isAtlasFull = false;
    Place whiteSpot;
    std::unordered_map<Key, Place, KeyHash> packed;
    std::unordered_map<std::uint64_t, Alone> alone;
    std::vector<std::weak_ptr<Texture>> expected;
    bool isPatientFrame = false;
    bool hasUploadedAlone = false;
    /// Uploaded at the end of a frame, so that the next one shows it and no other newcomer.
    bool hasUploadedAhead = false;
    std::uint64_t uploads = 0;
};

} // namespace vemdrel
