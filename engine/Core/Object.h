#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Component.h"
#include "engine/Core/Pose.h"

namespace Engine {

/// Points of a rectangle, from (0, 0) at its bottom left to (1, 1) at its top right.
namespace Anchor {
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

/// How to make copies of an object: `Build` fills a new, empty one.
struct Template {
    std::string Name;
    std::function<void(Object&)> Build;

    explicit operator bool() const { return bool(Build); }
};

/// What stays as it is when an object gets a new parent.
enum class Keep { WorldPose, LocalPose };

/// A node of the scene tree: a name, a pose, components and children. The tree owns it; hold it by `Ref`.
class Object final : public Tracked {
public:
    std::string Name;
    std::string Tag;
    int Layer = 0;  // of physics, 0 to 15

    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object();

    // Making and destroying

    /// A new, empty object at the top of the scene.
    static Object& Create(std::string name);
    /// Builds a copy of the template under `parent`, or at the top of the scene; then its components hear of it.
    static Object& Instantiate(const Template& source, Object* parent = nullptr);
    /// A new, empty last child.
    Object& AddChild(std::string name);
    /// Destroys it and all below it at the end of the frame.
    void Destroy();
    void DestroyNow();
    /// Takes it out of the scene, so that it lives through scene loads.
    void KeepAcrossScenes();

    // Components

    /// On an active object the component hears "create" and "enable" inside this call.
    template <class T, class... Args>
    T& Add(Args&&... args);
    /// The first component of that class or interface, or none.
    template <class T>
    T* Get() const;
    /// The same, for a component that has to be there.
    template <class T>
    T& Require() const;
    /// The first on this object or below it, depth first, inactive objects included.
    template <class T>
    T* GetInChildren() const;
    /// All of them, in the same order.
    template <class T>
    std::vector<T*> GetAllInChildren() const;
    /// The first on this object or above it.
    template <class T>
    T* GetInParents() const;
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }

    // The tree

    /// Its own switch.
    bool ActiveSelf() const { return m_activeSelf; }
    /// Whether it and all above it are switched on.
    bool Active() const { return m_active; }
    Object& SetActive(bool active);

    /// The top objects of a scene have the scene's root as their parent.
    Object* Parent() const { return m_parent; }
    /// Makes it the last child of `parent`; none means the top of the scene.
    void SetParent(Object* parent, Keep keep = Keep::WorldPose);
    int ChildCount() const { return int(m_children.size()); }
    Object& Child(int index) const { return *m_children.at(index); }
    /// A copy of the list, so the tree may change while it is walked.
    std::vector<Object*> Children() const;
    /// Among UI siblings the last is drawn on top.
    void SetAsFirstSibling();
    void SetAsLastSibling();
    /// This object or the first below it, depth first, that has the name; or none.
    Object* Find(std::string_view name);
    bool IsInside(const Object& ancestor) const;
    /// The names from the top of the scene down to here, joined by "/".
    std::string Path() const;
    /// Calls `visit` for this object and all below it, parents first. It must not change the tree.
    template <class Visitor>
    void ForEach(const Visitor& visit);

    // Pose. Angles are degrees counter-clockwise. In the UI, "world" means screen pixels from the bottom left.

    /// Relative to the parent's position, which in the UI is the parent's pivot.
    Vec2 LocalPosition() const { return AnchorPoint() + m_offset; }
    Object& SetLocalPosition(Vec2 position);
    /// From 0 up to 360.
    float LocalRotation() const { return m_rotation; }
    Object& SetLocalRotation(float degrees);
    Vec2 LocalScale() const { return m_scale; }
    Object& SetLocalScale(Vec2 scale);
    Object& SetLocalScale(float scale) { return SetLocalScale({scale, scale}); }
    /// Degrees about the x and y axes. The world is flat, so such a turn shows as foreshortening.
    Vec2 Tilt() const { return m_tilt; }
    Object& SetTilt(Vec2 degrees);

    const Pose& WorldPose() const;
    Vec2 Position() const { return WorldPose().Position; }
    Object& SetPosition(Vec2 position);
    float Rotation() const { return WorldPose().Rotation(); }
    Object& SetRotation(float degrees);
    /// Negative x on a mirrored object.
    Vec2 WorldScale() const { return WorldPose().Scale; }
    /// The turned x axis; a mirror's sign is in `WorldScale`, not here.
    Vec2 Right() const { return WorldPose().Right(); }

    /// Where it is seen: a moving body, and all on it, is drawn between its last two physics steps.
    Pose DrawnPose() const;
    /// For physics: draws it at this world position and rotation instead of its own, or as usual again.
    void DrawAt(std::optional<Pose> pose) { m_drawnAt = pose; }

    // The rectangle of a UI object. Any of these setters gives an object one: at first empty, pivoted and anchored at
    // the centre.

    bool HasRect() const { return m_hasRect; }
    /// Puts its pivot at `offset` from a point of the parent's rectangle.
    Object& At(Vec2 anchor, Vec2 offset = {});
    Object& Sized(Vec2 size);
    /// Fills the parent's rectangle.
    Object& Stretch(Margins margins = {});
    /// Ties its corners to two points of the parent's rectangle, and keeps the margins from those.
    Object& Span(Vec2 anchorMin, Vec2 anchorMax, Margins margins = {});
    /// The point of its own rectangle that its position means, and that it turns and scales about. Set it before
    /// `Stretch` or `Span`.
    Object& Pivoted(Vec2 pivot);

    Vec2 AnchorMin() const { return m_anchorMin; }
    Vec2 AnchorMax() const { return m_anchorMax; }
    /// The pivot's offset from its anchors.
    Vec2 AnchoredPosition() const { return m_offset; }
    Object& SetAnchoredPosition(Vec2 position);
    Vec2 Size() const;
    /// In its own space, around the pivot.
    Rect LocalRect() const;
    /// The upright box around its rectangle, in world space.
    Rect WorldRect() const;

private:
    friend class World;

    explicit Object(std::string name);

    Object& NewChild(std::string name, bool building);
    void Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Object> Detach();
    void FinishBuilding();
    /// Brings `Active` up to date here and below, and sends the notifications that follow from it.
    void RefreshActive();
    void CollectActiveChanges(std::vector<Ref<Component>>& affected);
    Pose PoseUnder(const Pose& parent) const;
    Vec2 AnchorPoint() const;
    Vec2 AnchoredSize() const;
    Object& Moved();
    Object& RectChanged();
    [[noreturn]] void FailOnMissing(const std::type_info& type) const;

    Object* m_parent = nullptr;
    std::vector<std::unique_ptr<Object>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;

    Vec2 m_offset, m_scale{1, 1}, m_tilt;
    float m_rotation = 0;
    Vec2 m_anchorMin = Anchor::Center, m_anchorMax = Anchor::Center, m_pivot = Anchor::Center;
    Vec2 m_extraSize;  // beyond the distance between the anchors
    mutable Pose m_world;
    std::optional<Pose> m_drawnAt;

    mutable bool m_worldStale = true;
    bool m_hasRect = false, m_activeSelf = true, m_active = false, m_building = false, m_destroyed = false;
};

/// The name of a class without its namespaces.
std::string ClassName(const std::type_info& type);

template <class T, class... Args>
T& Object::Add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& component = *owned;

    // An override has another class in its type, or is not public; either way the requirement fails.
    using Inherited = void (Component::*)();
    bool* wants = static_cast<Component&>(component).m_wants;
    wants[Component::FixedUpdate] = !requires {
        requires std::same_as<decltype(&T::OnFixedUpdate), Inherited>;
    };
    wants[Component::Update] = !requires {
        requires std::same_as<decltype(&T::OnUpdate), Inherited>;
    };
    wants[Component::LateUpdate] = !requires {
        requires std::same_as<decltype(&T::OnLateUpdate), Inherited>;
    };

    Attach(std::move(owned));
    return component;
}

template <class T>
T* Object::Get() const {
    for (const auto& component : m_components) {
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
T& Object::Require() const {
    T* found = Get<T>();
    if (!found) FailOnMissing(typeid(T));
    return *found;
}

template <class T>
T* Object::GetInChildren() const {
    if (T* found = Get<T>()) return found;
    for (const auto& child : m_children) {
        if (T* found = child->GetInChildren<T>()) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Object::GetAllInChildren() const {
    std::vector<T*> all;
    const_cast<Object*>(this)->ForEach([&](const Object& object) {
        for (const auto& component : object.m_components) {
            if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
        }
    });
    return all;
}

template <class T>
T* Object::GetInParents() const {
    for (const Object* object = this; object; object = object->m_parent) {
        if (T* found = object->Get<T>()) return found;
    }
    return nullptr;
}

template <class Visitor>
void Object::ForEach(const Visitor& visit) {
    visit(*this);
    for (const auto& child : m_children) child->ForEach(visit);
}

}  // namespace Engine
