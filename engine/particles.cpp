/*
 * Runs particle emitters and the force fields that act on them. Each update first moves and culls
 * an emitter's living particles, then spawns the new ones that its sources owe for the elapsed
 * time. Particles are plain values inside their emitter, drawn through its canvas, while emitters
 * and fields are display objects registered by name. Removing an effect from the display also
 * takes it out of that registry.
 */
#include "engine/particles.hpp"

#include "engine/engine.hpp"
#include "engine/render/canvas.hpp"

namespace vemdrel {
namespace {

// Content units per second squared, downwards, for a type whose gravity is 1.
constexpr double kGravity = 980;
/// The acceleration at the centre of a field of strength 1.
constexpr double kFieldUnit = 25;

// A unit vector, with 0 degrees pointing up and 90 to the right, as y grows downwards.
Vec2 heading(double degrees) { return {std::sin(radians(degrees)), -std::cos(radians(degrees))}; }

// `extra` is the width of the range, not its upper end: {10, 5} gives values between 10 and 15.
double vary(Varying value) { return value.base + value.extra * engine->particles->random(); }

// A line lies across the direction, reaching to both sides: with direction 0 and reach 50 it runs
// from 50 left to 50 right. A ring uses its circumference only.
Vec2 startOffset(const ParticleType& type, double direction) {
    switch (type.emission) {
    case ParticleType::Emission::line: return heading(direction + 90) * vary({-1, 2}) * type.emissionReach;
    case ParticleType::Emission::ring: return heading(vary({0, 360})) * type.emissionReach;
    case ParticleType::Emission::point: break;
    }
    return {};
}

} // namespace

// Looks up the type and pictures once, so that spawning needs no search by name.
void Emitter::attach(const Emission& emission) {
    Source source{.emission = emission, .type = &engine->particles->type(emission.type)};
    for (const auto& image : source.type->images) source.pictures.push_back(engine->textures.resource(image));
    sources.push_back(std::move(source));
}

void Emitter::setRate(const std::string& type, double rate) {
    for (auto& source : sources)
        if (source.emission.type == type) source.emission.rate = rate;
}

void Emitter::start() {
    age = 0;
    // Owing one in advance brings the first particle in the first active frame, not a whole
    // interval later.
    for (auto& source : sources) source.owed = 1;
}

void Emitter::emit(double elapsed) {
    // `age` is an optional: empty means not running, while an age of 0 counts as running.
    if (!age) return;
    const double from = std::exchange(*age, *age + elapsed);
    bool isOver = true;
    for (auto& source : sources) {
        const auto& [type, rate, duration, delay] = source.emission;
        // An endless source's end always lies ahead of the age, so it keeps the emitter from
        // finishing.
        const double end = duration >= Particles::kEndless ? *age + 1 : delay + duration;
        isOver = isOver && *age >= end;
        // The part of this frame in which the source is active: a frame from 90 to 110 with delay
        // 100 and duration 50 counts 10 ms.
        const double active = std::min(*age, end) - std::max(from, delay);
        if (active <= 0 || rate <= 0) continue;
        // The fraction carries over between frames: at rate 10, a first frame of 16 ms raises the
        // debt to 1.16, spawns one and keeps 0.16.
        for (source.owed += rate * active / 1000; source.owed > 1 + kClockSlack; --source.owed) spawn(source);
    }
    if (isOver) loops ? start() : stop();
}

void Emitter::spawn(const Source& source) {
    const ParticleType& type = *source.type;
    // With three pictures, a draw of 0.9 gives 2.7 and so index 2. A type without pictures makes
    // `at` throw.
    const auto pick = static_cast<std::size_t>(vary({0, static_cast<double>(source.pictures.size())}));
    particles.push_back({.type = &type,
                         .picture = source.pictures.at(pick),
                         .position = origin + startOffset(type, direction),
                         .velocity = heading(vary({direction - type.spread / 2, type.spread})) * vary(type.speed),
                         .rotation = vary(type.rotation) + (type.hasOwnRotation ? 0 : direction),
                         .scale = vary(type.scale),
                         .alpha = vary(type.alpha)});
}

void Emitter::move(double elapsed) {
    if (particles.empty()) return;
    std::vector<const ForceField*> fields;
    // Only fields in the emitter's own parent group act on its particles.
    if (parent())
        for (const auto& sibling : parent()->children())
            if (const auto* field = dynamic_cast<const ForceField*>(sibling.get())) fields.push_back(field);

    const double seconds = elapsed / 1000;
    for (Particle& particle : particles) {
        const ParticleType& type = *particle.type;
        Vec2 acceleration{0, type.gravity * kGravity};
        for (const ForceField* field : fields) acceleration = acceleration + field->accelerationAt(particle.position);
        // The exponential makes damping independent of the frame rate: a change of -1 leaves about
        // 37% of the speed after a second, however it is divided.
        particle.velocity = particle.velocity * std::exp(type.speedChange * seconds) + acceleration * seconds;
        particle.position = particle.position + particle.velocity * seconds;
        particle.rotation += type.spin * seconds;
        particle.scale = std::clamp(particle.scale + type.scaleChange * seconds, 0.0, type.scaleMax);
        particle.age += elapsed;
        const double fade = particle.age > type.fadeOutAfter ? -type.fadeOut : type.fadeIn;
        particle.alpha = std::min(particle.alpha + fade * seconds, 1.0);
    }

    const Transform toContent = contentTransform();
    const Bounds screen = Bounds::around(engine->screen.size, {0, 0});
    std::erase_if(particles, [&](const Particle& particle) {
        const ParticleType& type = *particle.type;
        // Transparency ends a particle only once fading out has begun, since one that fades in may
        // start at 0. The screen test looks at its position, not at the extent of its picture.
        return particle.age >= type.life || (particle.age > type.fadeOutAfter && particle.alpha <= 0) ||
               (!type.staysOffScreen && !screen.contains(toContent(particle.position)));
    });
}

void Emitter::draw(Canvas& canvas) const {
    for (const Particle& particle : particles) {
        if (!particle.picture || particle.scale <= 0) continue;
        const ParticleType& type = *particle.type;
        const Canvas::Placement placement(
            canvas, Transform::placing(particle.position, {particle.scale, particle.scale}, particle.rotation),
            particle.alpha, type.blendMode);
        Paint paint{.color = type.tint, .texture = particle.picture.get(), .smoothsEdges = false};
        if (type.frames > 1)
            paint.source =
                Sheet{particle.picture, type.size, type.frames, type.frameLoopTime, true}.frameAt(particle.age);
        canvas.fill(Bounds::around(type.size, type.pivot), 0, paint);
    }
}

// Pushes along the field's direction, not towards its centre, and weakens linearly to nothing at
// the radius: strength 2 and radius 100 give 2 * 25 * 0.75 = 37.5 at a distance of 25.
Vec2 ForceField::accelerationAt(Vec2 point) const {
    const double nearness = 1 - (point - Vec2{x, y}).length() / radius;
    return isEnabled && nearness > 0 ? heading(direction) * (strength * kFieldUnit * nearness) : Vec2();
}

Ref<Emitter> Particles::createEmitter(const std::string& name, const EmitterOptions& options) {
    auto emitter = std::make_shared<Emitter>();
    emitter->origin = {options.x, options.y};
    emitter->direction = options.direction;
    emitter->loops = options.loops;
    for (const auto& emission : options.emissions) emitter->attach(emission);
    enrol(name, emitter, options.parent);
    return emitter;
}

Ref<ForceField> Particles::createField(const std::string& name, const FieldOptions& options) {
    auto field = std::make_shared<ForceField>();
    field->setPosition(options.x, options.y);
    field->direction = options.direction;
    field->strength = options.strength;
    field->radius = options.radius;
    enrol(name, field, options.parent);
    return field;
}

void Particles::enrol(const std::string& name, const Ref<DisplayObject>& effect, Borrowed<Group> parent) {
    // The old effect must go before the new one is entered, because its removal handler erases by
    // name and would take out the newcomer.
    if (const auto old = effects.find(name); old != effects.end()) old->second->removeSelf();
    if (debugOutput) debugOutput("created " + name);
    effects[name] = effect;
    effect->removed.connect([this, name] {
        if (debugOutput) debugOutput("deleted " + name);
        effects.erase(name);
    });
    (parent ? parent.get() : engine->screen.stage.get())->insert(effect);
}

// Null also when the name belongs to a force field.
Ref<Emitter> Particles::emitter(const std::string& name) const {
    const auto found = effects.find(name);
    return found == effects.end() ? nullptr : std::dynamic_pointer_cast<Emitter>(found->second);
}

Ref<Emitter> Particles::reuseEmitter(const std::string& name, const EmitterOptions& options) {
    const auto existing = emitter(name);
    // An emitter already there is returned as it is, and `options` are ignored.
    return existing ? existing : createEmitter(name, options);
}

double Particles::random() {
    randomState = randomState * 6364136223846793005U + 1442695040888963407U;
    // The high bits of such a generator are the better mixed. The top 53 fill a double's
    // precision, giving a value from 0 to just below 1.
    return std::ldexp(static_cast<double>(randomState >> 11), -53);
}

void Particles::update(double elapsed) {
    for (const auto& [name, effect] : effects) {
        if (auto* emitter = dynamic_cast<Emitter*>(effect.get())) {
            // Moving comes first, so that new particles are drawn once where they were born.
            emitter->move(elapsed);
            emitter->emit(elapsed);
        }
    }
}

void Particles::clear() {
    // The map is emptied first, so the removal handlers erase from it without disturbing this
    // loop.
    for (const auto& [name, effect] : std::exchange(effects, {})) effect->removeSelf();
}

} // namespace vemdrel
