/*
 * Keeps a tree of nodes in which parents own their children, and derives two things down that
 * tree: whether a node is active, and its pose in the world. Activity is stored: building,
 * switching and reparenting start a walk that updates the flags first and notifies components
 * afterwards. Poses are lazy: setters mark a node and all below it stale, and the next read
 * recomputes from the parent down. UI rectangles join in through the anchor point, which is added
 * to the offset to give the local position.
 */
#include "engine/Core/Object.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/Core/World.h"

namespace Engine {

Object::Object(std::string name) : Name(std::move(name)) {}

Object::~Object() = default;

Object& Object::Create(std::string name) {
    return World::Get().SceneRoot().AddChild(std::move(name));
}

Object& Object::Instantiate(const Template& source, Object* parent) {
    // The copy stays inactive while `Build` fills it, and `FinishBuilding` then activates it and
    // its children in one walk.
    Object& copy = (parent ? *parent : World::Get().SceneRoot()).NewChild(source.Name, true);
    source.Build(copy);
    copy.FinishBuilding();
    return copy;
}

Object& Object::AddChild(std::string name) {
    return NewChild(std::move(name), false);
}

Object& Object::NewChild(std::string name, bool building) {
    Object& child = *m_children.emplace_back(new Object(std::move(name)));
    child.m_parent = this;
    child.m_building = building;
    child.m_active = m_active && !building;
    return child;
}

void Object::FinishBuilding() {
    m_building = false;
    RefreshActive();
}

void Object::Destroy() {
    World::Get().m_doomedObjects.emplace_back(this);
}

void Object::DestroyNow() {
    World::Get().DestroyObjects({this});
}

void Object::KeepAcrossScenes() {
    SetParent(&World::Get().KeptRoot());
}

void Object::Attach(std::unique_ptr<Component> component) {
    Component& added = *m_components.emplace_back(std::move(component));
    added.m_owner = this;
    added.Create();
    added.SyncRunning();
}

void Object::FailOnMissing(const std::type_info& type) const {
    Log::Fatal(fmt::format("{} has no {}.", Path(), ClassName(type)));
}

Object& Object::SetActive(bool active) {
    m_activeSelf = active;
    RefreshActive();
    return *this;
}

void Object::RefreshActive() {
    std::vector<Ref<Component>> affected;
    CollectActiveChanges(affected);

    // Any notification may switch or destroy anything, so each component looks again at what is due.
    for (const auto& component : affected) {
        if (component) component->Create();
    }
    // A separate pass, so that every affected component has gone through `Create` before the first
    // one is enabled or disabled.
    for (const auto& component : affected) {
        if (component) component->SyncRunning();
    }
}

void Object::CollectActiveChanges(std::vector<Ref<Component>>& affected) {
    const bool active = m_activeSelf && !m_building && !m_destroyed && (!m_parent || m_parent->m_active);
    // Nothing below can change either. A child that is switched off under a parent being switched
    // on ends the walk here.
    if (active == m_active) return;

    // Set before going down, because the children read it through `m_parent`.
    m_active = active;
    for (const auto& component : m_components) {
        if (!active) component->StopJobs(StopsAt::Deactivation);
        affected.emplace_back(component.get());
    }
    for (const auto& child : m_children) child->CollectActiveChanges(affected);
}

std::unique_ptr<Object> Object::Detach() {
    // Needs a parent. The caller becomes the sole owner and has to set `m_parent` again after
    // storing the object.
    auto& siblings = std::exchange(m_parent, nullptr)->m_children;
    const auto place = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
    std::unique_ptr<Object> self = std::move(*place);
    siblings.erase(place);
    return self;
}

void Object::SetParent(Object* parent, Keep keep) {
    if (!parent) parent = &World::Get().SceneRoot();
    // A root has no parent to be detached from. `IsInside` also counts the object itself, so no
    // cycle can form.
    if (!m_parent || parent->IsInside(*this)) {
        Log::Error("{} can't be put under {}.", Name, parent->Name);
        return;
    }

    // A copy, taken while the old parent still determines it.
    const Pose before = WorldPose();
    const Vec2 localScale = m_scale;
    parent->m_children.push_back(Detach());
    m_parent = parent;
    Moved();

    if (keep == Keep::WorldPose) {
        // Under a parent that is scaled to nothing no scale would do, so the object keeps its own.
        const Vec2 outer = parent->WorldScale();
        const bool visible = outer.x != 0 && outer.y != 0;
        // World scale 2 under a parent of scale 4 becomes local scale 0.5.
        SetLocalScale(visible ? Vec2{before.Scale.x / outer.x, before.Scale.y / outer.y} : localScale);
        SetPosition(before.Position).SetRotation(before.Rotation());
    }
    RefreshActive();
}

std::vector<Object*> Object::Children() const {
    std::vector<Object*> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children) children.push_back(child.get());
    return children;
}

void Object::SetAsFirstSibling() {
    // `Detach` clears `m_parent`, so it is remembered first.
    Object* parent = m_parent;
    std::unique_ptr<Object> self = Detach();
    parent->m_children.insert(parent->m_children.begin(), std::move(self));
    m_parent = parent;
}

void Object::SetAsLastSibling() {
    Object* parent = m_parent;
    parent->m_children.push_back(Detach());
    m_parent = parent;
}

Object* Object::Find(std::string_view name) {
    if (Name == name) return this;
    for (const auto& child : m_children) {
        if (Object* found = child->Find(name)) return found;
    }
    return nullptr;
}

bool Object::IsInside(const Object& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsInside(ancestor));
}

std::string Object::Path() const {
    // The root's own name is left out: "Wheel" in "Car" at the top of the scene gives "Car/Wheel".
    return m_parent && m_parent->m_parent ? m_parent->Path() + "/" + Name : Name;
}

Object& Object::Moved() {
    // A stale object has only stale objects below it.
    if (!std::exchange(m_worldStale, true)) {
        for (const auto& child : m_children) child->Moved();
    }
    return *this;
}

Object& Object::SetLocalPosition(Vec2 position) {
    return SetAnchoredPosition(position - AnchorPoint());
}

Object& Object::SetAnchoredPosition(Vec2 position) {
    // An unchanged offset leaves the cached poses below valid.
    return std::exchange(m_offset, position) == position ? *this : Moved();
}

Object& Object::SetLocalRotation(float degrees) {
    const float wrapped = Repeat(degrees, 360);
    // `Repeat` may return 360 itself, as rounding does for a tiny negative angle; that becomes 0.
    // An angle of -90 becomes 270.
    m_rotation = wrapped < 360 ? wrapped : 0;
    return Moved();
}

Object& Object::SetLocalScale(Vec2 scale) {
    m_scale = scale;
    return Moved();
}

Object& Object::SetTilt(Vec2 degrees) {
    m_tilt = degrees;
    return Moved();
}

Pose Object::PoseUnder(const Pose& parent) const {
    Vec2 scale = m_scale;
    // A tilt of 60 degrees about y halves the width; beyond 90 the cosine is negative and mirrors
    // it.
    if (m_tilt != Vec2{}) scale = scale * Vec2{std::cos(m_tilt.y * DegToRad), std::cos(m_tilt.x * DegToRad)};
    return parent.Child(LocalPosition(), m_rotation, scale);
}

const Pose& Object::WorldPose() const {
    // Refreshing the parent first keeps the rule that `Moved` relies on: a fresh object never has
    // a stale ancestor.
    if (std::exchange(m_worldStale, false)) m_world = PoseUnder(m_parent ? m_parent->WorldPose() : Pose());
    return m_world;
}

Object& Object::SetPosition(Vec2 position) {
    return SetLocalPosition(m_parent ? m_parent->WorldPose().ToLocal(position) : position);
}

Object& Object::SetRotation(float degrees) {
    const Pose parent = m_parent ? m_parent->WorldPose() : Pose();
    const float turn = degrees - parent.Rotation();
    // Under a mirroring parent, local turns appear reversed.
    return SetLocalRotation(parent.Mirrors() ? -turn : turn);
}

Pose Object::DrawnPose() const {
    if (m_drawnAt) return {m_drawnAt->Position, m_drawnAt->Rotation(), WorldScale()};
    for (const Object* above = m_parent; above; above = above->m_parent) {
        // Something above is drawn elsewhere, so the pose is rebuilt from the parent's drawn pose,
        // bypassing the cache.
        if (above->m_drawnAt) return PoseUnder(m_parent->DrawnPose());
    }
    return WorldPose();
}

Vec2 Object::AnchorPoint() const {
    if (!m_hasRect || !m_parent || !m_parent->m_hasRect) return {};
    // The pivot picks the point between the anchors. With anchors 0 and 1, pivot 0.25 and a parent
    // 200 wide with pivot 0.5, the result is (0.25 - 0.5) * 200 = -50.
    const Vec2 anchor = m_anchorMin + (m_anchorMax - m_anchorMin) * m_pivot;
    return (anchor - m_parent->m_pivot) * m_parent->Size();
}

Object& Object::RectChanged() {
    m_hasRect = true;
    // Children may be anchored to this rectangle, so their poses go stale with it.
    return Moved();
}

Object& Object::At(Vec2 anchor, Vec2 offset) {
    // Read before the anchors collapse into one point, so that a stretched object keeps its
    // present size.
    m_extraSize = Size();
    m_anchorMin = m_anchorMax = anchor;
    m_offset = offset;
    return RectChanged();
}

Object& Object::Sized(Vec2 size) {
    // Only the part beyond the anchors is stored: 150 between anchors 200 apart gives -50, and the
    // object still grows with its parent.
    m_extraSize = size - AnchoredSize();
    return RectChanged();
}

Object& Object::Stretch(Margins margins) {
    return Span(Anchor::BottomLeft, Anchor::TopRight, margins);
}

Object& Object::Span(Vec2 anchorMin, Vec2 anchorMax, Margins margins) {
    m_anchorMin = anchorMin;
    m_anchorMax = anchorMax;
    m_extraSize = {-margins.Left - margins.Right, -margins.Bottom - margins.Top};
    // Margins of 10 left and 30 right give an extra width of -40 and, with pivot 0.5, an offset of
    // 10 - 20 = -10.
    m_offset = Vec2{margins.Left, margins.Bottom} + m_extraSize * m_pivot;
    return RectChanged();
}

Object& Object::Pivoted(Vec2 pivot) {
    // The offset stays as it is, so an already placed rectangle shifts around its position.
    m_pivot = pivot;
    return RectChanged();
}

Vec2 Object::AnchoredSize() const {
    // Equal anchors contribute no size, which also ends the recursion through the parents.
    return m_parent && m_anchorMin != m_anchorMax ? m_parent->Size() * (m_anchorMax - m_anchorMin) : Vec2{};
}

Vec2 Object::Size() const {
    return AnchoredSize() + m_extraSize;
}

Rect Object::LocalRect() const {
    const Vec2 size = Size(), min = -(size * m_pivot);
    return {min, min + size};
}

Rect Object::WorldRect() const {
    const auto [min, max] = LocalRect();
    const Pose& pose = WorldPose();
    Rect box{pose.ToWorld(min), pose.ToWorld(min)};
    // All four corners count, since under rotation any of them can be the outermost.
    for (const Vec2 corner : {max, Vec2{min.x, max.y}, Vec2{max.x, min.y}}) {
        const Vec2 p = pose.ToWorld(corner);
        box = {{std::min(box.Min.x, p.x), std::min(box.Min.y, p.y)},
               {std::max(box.Max.x, p.x), std::max(box.Max.y, p.y)}};
    }
    return box;
}

std::string ClassName(const std::type_info& type) {
    // The demangler allocates with `malloc`, hence `free`; on failure it gives null and the raw
    // name is used.
    const std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    const std::string name = demangled ? demangled.get() : type.name();
    // Searching back from the first "<" ignores scopes in template arguments:
    // "Engine::Box<Game::Item>" gives "Box<Game::Item>".
    const std::size_t scope = name.rfind("::", name.find('<'));
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace Engine
