#include "engine/physics.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>
#include <string>

#include "engine/world.h"

namespace eng {

namespace {

// Box2D needs a finite segment; the camera sees ten units, so this is "no limit".
constexpr float kLongestRay = 1.0e4f;

b2Vec2 toB2(Vec2 v) {
    return {v.x, v.y};
}
Vec2 fromB2(b2Vec2 v) {
    return {v.x, v.y};
}

Collider* colliderOf(b2Fixture* f) {
    // Box2D keeps user data as an integer; it holds the collider we stored at creation.
    return reinterpret_cast<Collider*>(
        f->GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

/// A collider as Box2D holds it: the body sits at the object's world origin with its rotation,
/// and the points carry the rest of the world matrix (scale, shear) and the offset.
struct Outline {
    b2Vec2 position{0, 0};
    float angle = 0;  // radians
    Collider::Shape kind = Collider::Shape::Box;
    int count = 0;  // polygon points
    std::array<b2Vec2, b2_maxPolygonVertices> points{};
    b2Vec2 center{0, 0};  // circle
    float radius = 0;
    bool valid = false;  // false: too small or malformed for a fixture

    bool samePlace(const Outline& o) const { return position == o.position && angle == o.angle; }
    bool sameShape(const Outline& o) const {
        if (kind != o.kind || count != o.count || valid != o.valid) return false;
        if (kind == Collider::Shape::Circle) return center == o.center && radius == o.radius;
        return std::equal(points.begin(), points.begin() + count, o.points.begin());
    }
    b2Transform transform() const { return b2Transform(position, b2Rot(angle)); }
};

float cross(b2Vec2 a, b2Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// b2PolygonShape::Set asserts when fewer than three points remain after it merges close ones,
// or when their hull has no area; such a shape gets no fixture instead.
bool soundPolygon(const Outline& o) {
    const float weld = 0.5f * b2_linearSlop;
    std::array<b2Vec2, b2_maxPolygonVertices> kept{};
    int n = 0;
    for (int i = 0; i < o.count; ++i) {
        bool unique = std::none_of(kept.begin(), kept.begin() + n, [&](b2Vec2 k) {
            return b2DistanceSquared(k, o.points[i]) < weld * weld;
        });
        if (unique) kept[n++] = o.points[i];
    }
    float twiceArea = 0;  // of the largest triangle, no more than the hull's
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j)
            for (int k = j + 1; k < n; ++k)
                twiceArea =
                    std::max(twiceArea, std::abs(cross(kept[j] - kept[i], kept[k] - kept[i])));
    return n >= 3 && twiceArea > 2e-6f;
}

void setPoints(Outline& o, std::span<const Vec2> local, auto toBody) {
    o.count = static_cast<int>(std::min<std::size_t>(local.size(), b2_maxPolygonVertices));
    for (int i = 0; i < o.count; ++i) o.points[i] = toBody(local[i]);
    o.valid = o.count >= 3 && soundPolygon(o);
}

Outline outlineOf(const Collider& c) {
    Affine m = c.object().worldMatrix();
    Outline o;
    o.position = {m.tx, m.ty};
    o.angle = std::atan2(m.b, m.a);
    o.kind = c.shape();
    float cs = std::cos(o.angle), sn = std::sin(o.angle);
    auto toBody = [&](Vec2 p) {
        Vec2 v = m.applyVector(p + c.offset);
        return b2Vec2(cs * v.x + sn * v.y, cs * v.y - sn * v.x);
    };
    switch (o.kind) {
        case Collider::Shape::Box: {
            Vec2 h = static_cast<const BoxCollider&>(c).size * 0.5f;
            std::array<Vec2, 4> corners{{{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}}};
            setPoints(o, corners, toBody);
            break;
        }
        case Collider::Shape::Circle: {
            Vec2 s = m.scale();
            o.center = toBody({0, 0});
            o.radius = static_cast<const CircleCollider&>(c).radius * std::max(s.x, s.y);
            o.valid = o.radius > 0 && std::isfinite(o.radius);
            break;
        }
        case Collider::Shape::Polygon:
            setPoints(o, static_cast<const PolygonCollider&>(c).points, toBody);
            break;
    }
    return o;
}

/// Writes a valid outline into a shape of its kind.
void shapeOutline(b2Shape& shape, const Outline& o) {
    if (o.kind == Collider::Shape::Circle) {
        auto& circle = static_cast<b2CircleShape&>(shape);
        circle.m_p = o.center;
        circle.m_radius = o.radius;
    } else {
        static_cast<b2PolygonShape&>(shape).Set(o.points.data(), o.count);
    }
}

/// A shape built from an outline, for fixtures and tests outside the world.
struct ShapeOf {
    explicit ShapeOf(const Outline& o) {
        shape = o.kind == Collider::Shape::Circle ? static_cast<b2Shape*>(&circle) : &polygon;
        shapeOutline(*shape, o);
    }
    b2PolygonShape polygon;
    b2CircleShape circle;
    b2Shape* shape;
};

bool outlineContains(const Outline& o, Vec2 p) {
    return o.valid && ShapeOf(o).shape->TestPoint(o.transform(), toB2(p));
}

/// In the world now: not switched off, not on an inactive or destroyed object.
bool present(const Collider& c) {
    return !c.object().destroyed() && c.isActiveAndEnabled();
}

/// What queries see: present, and with a shape (a collapsed one may still await the next step).
bool queryable(const Collider& c) {
    return present(c) && outlineOf(c).valid;
}

}  // namespace

struct Physics::Impl final : b2ContactListener {
    struct Entry {
        Collider* collider = nullptr;
        b2Body* body = nullptr;
        b2Fixture* fixture = nullptr;
        Outline outline;  // what body and fixture hold
        bool warned = false;
    };
    /// One contact's begin, stay or end; a and b are cleared when either is freed meanwhile.
    struct Event {
        Collider* a = nullptr;
        Collider* b = nullptr;
        ObjectRef ra, rb;
    };
    using Call = void (Component::*)(Collider&);

    explicit Impl(World& w) : world(w) {
        b2.SetContactListener(this);
        b2.SetAllowSleeping(false);
    }
    ~Impl() override { b2.SetContactListener(nullptr); }

    void BeginContact(b2Contact* k) override { begins.push_back(eventOf(k)); }
    void EndContact(b2Contact* k) override { endSink->push_back(eventOf(k)); }

    static Event eventOf(b2Contact* k) {
        Collider* a = colliderOf(k->GetFixtureA());
        Collider* b = colliderOf(k->GetFixtureB());
        return {a, b, ObjectRef(&a->object()), ObjectRef(&b->object())};
    }

    void sync(bool mayRemove);
    void createBody(Entry& e, const Outline& o);
    void attach(Entry& e);
    void follow(Entry& e, const Outline& o, bool mayDetach);
    void dropBody(Entry& e);
    void warnAboutPoints(const Collider& c);
    void collectStays();
    void forget(const Collider& c);
    void dispatch(std::vector<Event>& events, Call call);
    static void deliver(std::vector<Event>& events, std::size_t i, bool toA, Call call);

    World& world;
    b2World b2{b2Vec2(0, 0)};
    std::vector<Entry> entries;
    std::vector<Event> exits, begins, stays;  // reused step after step
    std::vector<Event>* endSink = &exits;
    double pending = 0;  // scaled time not yet stepped
    std::uint64_t steps = 0;
    bool stepping = false;
};

// --- bodies ---

/// Brings bodies in line with their colliders. Outside a step (queries) nothing leaves the
/// world: the contacts that would end are reported with the next step.
void Physics::Impl::sync(bool mayRemove) {
    for (Entry& e : entries) {
        if (!present(*e.collider)) {
            if (mayRemove && e.body) dropBody(e);
            continue;
        }
        Outline o = outlineOf(*e.collider);
        if (!e.body)
            createBody(e, o);
        else
            follow(e, o, mayRemove);
    }
}

void Physics::Impl::createBody(Entry& e, const Outline& o) {
    b2BodyDef def;
    def.type = b2_dynamicBody;  // two static or kinematic bodies never make a contact
    def.position = o.position;
    def.angle = o.angle;
    def.gravityScale = 0;
    def.allowSleep = false;  // a sleeping body's contacts are no longer updated
    def.fixedRotation = true;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(e.collider);
    e.body = b2.CreateBody(&def);
    e.outline = o;
    if (o.valid) attach(e);
    if (!e.warned) warnAboutPoints(*e.collider);
    e.warned = true;
}

void Physics::Impl::attach(Entry& e) {
    ShapeOf shape(e.outline);
    b2FixtureDef def;
    def.shape = shape.shape;
    def.isSensor = true;
    def.density = 0;
    def.userData.pointer = reinterpret_cast<std::uintptr_t>(e.collider);
    e.fixture = e.body->CreateFixture(&def);
}

void Physics::Impl::follow(Entry& e, const Outline& o, bool mayDetach) {
    bool reshaped = !o.sameShape(e.outline);
    if (!reshaped && o.samePlace(e.outline)) return;
    if (reshaped && !o.valid && e.fixture) {
        if (!mayDetach) return;
        e.body->DestroyFixture(e.fixture);  // ends its contacts
        e.fixture = nullptr;
    }
    e.outline = o;
    // Reshaping in place keeps the contacts, so growing is not an exit and a new enter.
    if (reshaped && o.valid) {
        if (e.fixture)
            shapeOutline(*e.fixture->GetShape(), o);
        else
            attach(e);
    }
    e.body->SetTransform(o.position, o.angle);  // also refits the fixture's broad-phase box
}

void Physics::Impl::dropBody(Entry& e) {
    b2.DestroyBody(e.body);  // ends its contacts
    e.body = nullptr;
    e.fixture = nullptr;
    e.outline = {};
}

void Physics::Impl::warnAboutPoints(const Collider& c) {
    if (c.shape() != Collider::Shape::Polygon) return;
    std::size_t n = static_cast<const PolygonCollider&>(c).points.size();
    if (n >= 3 && n <= b2_maxPolygonVertices) return;
    world.log("\"" + c.object().path() + "\": a PolygonCollider needs 3 to " +
              std::to_string(b2_maxPolygonVertices) + " points, it has " + std::to_string(n) +
              (n < 3 ? "; it touches nothing" : "; the points after the eighth are ignored"));
}

// --- events ---

void Physics::Impl::collectStays() {
    for (b2Contact* k = b2.GetContactList(); k; k = k->GetNext())
        if (k->IsTouching()) stays.push_back(eventOf(k));
}

/// Events still waiting must not point at a collider about to be freed.
void Physics::Impl::forget(const Collider& c) {
    for (auto* events : {&exits, &begins, &stays})
        for (Event& e : *events)
            if (e.a == &c || e.b == &c) e.a = e.b = nullptr;
}

void Physics::Impl::dispatch(std::vector<Event>& events, Call call) {
    for (std::size_t i = 0; i < events.size(); ++i) {
        deliver(events, i, true, call);
        deliver(events, i, false, call);
    }
}

/// Calls every enabled component of one side. A handler may destroy or deactivate objects, or
/// free colliders, so everything is looked up again before each call.
void Physics::Impl::deliver(std::vector<Event>& events, std::size_t i, bool toA, Call call) {
    for (std::size_t k = 0;; ++k) {
        const Event& e = events[i];
        if (!e.a) return;
        Object* o = (toA ? e.ra : e.rb).get();
        if (!o || !o->activeInHierarchy() || k >= o->components().size()) return;
        Component& c = *o->components()[k];
        if (c.enabled()) (c.*call)(toA ? *e.b : *e.a);
    }
}

// --- Physics ---

Physics::Physics(World& world) : impl_(std::make_unique<Impl>(world)) {}
Physics::~Physics() = default;

void Physics::advance(float scaledDt) {
    Impl& s = *impl_;
    if (s.stepping) return;
    s.pending += scaledDt;  // a double, so that hours of float frame times add up without drift
    const double fixed = Time::fixedDeltaTime;
    while (s.pending >= fixed) {
        s.pending -= fixed;
        step();
    }
}

void Physics::step() {
    Impl& s = *impl_;
    if (s.stepping) return;  // asked for by a handler: the running step finishes first
    s.stepping = true;
    s.exits.clear();
    s.begins.clear();
    s.stays.clear();
    s.sync(true);
    s.b2.Step(Time::fixedDeltaTime, 1, 1);  // sensors only: nothing to solve
    ++s.steps;
    s.collectStays();
    s.dispatch(s.exits, &Component::onTriggerExit);
    s.dispatch(s.begins, &Component::onTriggerEnter);
    s.dispatch(s.stays, &Component::onTriggerStay);
    s.stepping = false;
}

std::uint64_t Physics::stepCount() const {
    return impl_->steps;
}

void Physics::add(Collider& c) {
    auto& entries = impl_->entries;
    auto same = [&](const Impl::Entry& e) { return e.collider == &c; };
    if (std::none_of(entries.begin(), entries.end(), same)) entries.emplace_back().collider = &c;
}

void Physics::remove(Collider& c) {
    Impl& s = *impl_;
    auto it = std::find_if(s.entries.begin(), s.entries.end(),
                           [&](const Impl::Entry& e) { return e.collider == &c; });
    if (it == s.entries.end()) return;
    std::vector<Impl::Event> ended;
    if (it->body) {
        s.endSink = &ended;
        s.dropBody(*it);
        s.endSink = &s.exits;
    }
    s.entries.erase(it);
    s.forget(c);
    // The collider is about to be freed: only the other side hears of it, and at once.
    for (std::size_t i = 0; i < ended.size(); ++i)
        Impl::deliver(ended, i, ended[i].b == &c, &Component::onTriggerExit);
}

// --- queries ---

std::vector<Collider*> Physics::overlapPoint(Vec2 world) {
    impl_->sync(false);
    struct Query final : b2QueryCallback {
        b2Vec2 point;
        std::vector<Collider*> found;
        bool ReportFixture(b2Fixture* f) override {
            if (f->TestPoint(point) && queryable(*colliderOf(f))) found.push_back(colliderOf(f));
            return true;
        }
    } query;
    query.point = toB2(world);
    b2AABB box;
    box.lowerBound = box.upperBound = query.point;
    impl_->b2.QueryAABB(&query, box);
    return std::move(query.found);
}

std::optional<RayHit> Physics::raycast(Vec2 origin, Vec2 direction, float maxDistance,
                                       std::string_view tag) {
    float length = direction.length();
    if (!(length > 0) || !(maxDistance >= 0)) return std::nullopt;
    Vec2 unit = direction * (1 / length);
    auto wanted = [&](const Collider& c) {
        return (tag.empty() || c.compareTag(tag)) && queryable(c);
    };
    // A ray that starts inside a collider hits it at once (Box2D alone would skip it).
    for (Collider* c : overlapPoint(origin))
        if (wanted(*c)) return RayHit{c, origin, unit * -1, 0};

    struct Ray final : b2RayCastCallback {
        decltype(wanted)* accept;
        RayHit hit;
        float fraction = 2;
        float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal,
                            float at) override {
            if (!(*accept)(*colliderOf(f))) return -1;  // look through it
            hit = {colliderOf(f), fromB2(point), fromB2(normal), 0};
            fraction = at;
            return at;  // from now on only nearer ones
        }
    } ray;
    ray.accept = &wanted;
    float reach = std::min(maxDistance, kLongestRay);
    b2Vec2 from = toB2(origin), to = toB2(origin + unit * reach);
    if (from == to) return std::nullopt;
    impl_->b2.RayCast(&ray, from, to);
    if (!ray.hit.collider) return std::nullopt;
    ray.hit.distance = ray.fraction * reach;
    return ray.hit;
}

// --- Collider ---

bool Collider::overlapPoint(Vec2 world) const {
    return present(*this) && outlineContains(outlineOf(*this), world);
}

void Collider::awake() {
    world().physics().add(*this);
}
void Collider::onDestroy() {
    world().physics().remove(*this);
}

}  // namespace eng
