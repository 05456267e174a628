// Named particle types, the emitters that spray them, and fields that steer them. All of it is decoration: it draws
// from a generator of its own and never changes a game.
#pragma once

#include "engine/shape.hpp"
#include "engine/timer.hpp"

#include <cstdint>
#include <limits>

namespace vemdrel {

/// A value, plus a random share of `extra`.
struct Varying {
    double base = 0;
    double extra = 0;
};

/// Rates are per second, times are milliseconds.
struct ParticleType {
    enum class Emission { point, line, ring };

    /// Each particle takes one of them.
    std::vector<std::string> images;
    Vec2 size;
    Vec2 pivot{0.5, 0.5};
    /// More than one makes the picture a looping sheet of frames of `size`.
    int frames = 1;
    double frameLoopTime = 1000;

    Varying speed;
    /// Relative: -2 loses twice the present speed in a second.
    double speedChange = 0;
    /// Degrees, half of them to each side of the emitter's direction.
    double spread = 0;
    /// In units of 980 downwards.
    double gravity = 0;

    Varying alpha{1};
    double fadeIn = 0;
    double fadeOut = 0;
    double fadeOutAfter = std::numeric_limits<double>::infinity();

    Varying scale{1};
    double scaleChange = 0;
    double scaleMax = std::numeric_limits<double>::infinity();

    Varying rotation;
    /// Otherwise the emitter's direction is added.
    bool hasOwnRotation = false;
    double spin = 0;

    Emission emission = Emission::point;
    /// Half the line's length, or the ring's radius.
    double emissionReach = 0;
    BlendMode blendMode = BlendMode::normal;
    Color tint;
    bool staysOffScreen = false;
    double life = 1000;
};

/// Its particles move and hide with the group it is put in. Removing it frees its name.
class Emitter : public DisplayObject {
public:
    struct Emission {
        std::string type;
        double rate = 0;
        double duration = 0;
        double delay = 0;
    };

    /// Where new particles start; those already flying do not follow it.
    Vec2 origin;
    /// Degrees clockwise from straight up.
    double direction = 0;
    /// Starts again when all emissions are over.
    bool loops = false;

    void attach(const Emission& emission);
    void setRate(const std::string& type, double rate);

    void start();
    void stop() { age.reset(); }
    void clear() { particles.clear(); }
    std::size_t particleCount() const { return particles.size(); }

    Bounds localBounds() const override { return {}; }
    void draw(Canvas& canvas) const override;
    void collectHits(Vec2, std::vector<Ref<DisplayObject>>&) override {}

private:
    friend class Particles;

    struct Source {
        Emission emission;
        const ParticleType* type = nullptr;
        std::vector<Ref<Texture>> pictures;
        /// The part of a particle that is due.
        double owed = 0;
    };
    struct Particle {
        const ParticleType* type = nullptr;
        Ref<Texture> picture;
        Vec2 position;
        Vec2 velocity;
        double rotation = 0;
        double scale = 1;
        double alpha = 1;
        double age = 0;
    };

    void emit(double elapsed);
    void spawn(const Source& source);
    void move(double elapsed);

    std::vector<Source> sources;
    std::vector<Particle> particles;
    /// Since the start; nothing while stopped.
    std::optional<double> age;
};

/// Pushes the particles of the emitters in its own group, the harder the nearer they pass.
class ForceField : public DisplayObject {
public:
    double direction = 0;
    double strength = 0;
    double radius = 0;
    bool isEnabled = false;

    Vec2 accelerationAt(Vec2 point) const;

    Bounds localBounds() const override { return {}; }
    void draw(Canvas&) const override {}
    void collectHits(Vec2, std::vector<Ref<DisplayObject>>&) override {}
};

class Particles {
public:
    /// The emission time that stands for "until stopped".
    static constexpr double kEndless = 99999;

    struct EmitterOptions {
        Borrowed<Group> parent;
        double x = 0;
        double y = 0;
        double direction = 0;
        bool loops = false;
        std::vector<Emitter::Emission> emissions;
    };
    struct FieldOptions {
        Borrowed<Group> parent;
        double x = 0;
        double y = 0;
        double direction = 0;
        double strength = 0;
        double radius = 0;
    };

    /// Prints what is created and deleted.
    std::function<void(const std::string&)> debugOutput;

    void defineType(const std::string& name, ParticleType type) { types.emplace(name, std::move(type)); }
    const ParticleType& type(const std::string& name) const { return types.at(name); }

    /// Each replaces the effect that has the name. Without a parent it goes on top of the stage.
    Ref<Emitter> createEmitter(const std::string& name, const EmitterOptions& options);
    Ref<ForceField> createField(const std::string& name, const FieldOptions& options);
    /// Null when the name is not in use.
    Ref<Emitter> emitter(const std::string& name) const;
    /// The emitter of that name as it stands, or a new one made with the options.
    Ref<Emitter> reuseEmitter(const std::string& name, const EmitterOptions& options);

    /// From 0 up to 1.
    double random();

    void update(double elapsed);
    void clear();

private:
    void enrol(const std::string& name, const Ref<DisplayObject>& effect, Borrowed<Group> parent);

    std::map<std::string, ParticleType> types;
    std::map<std::string, Ref<DisplayObject>> effects;
    std::uint64_t randomState = 1;
};

} // namespace vemdrel
