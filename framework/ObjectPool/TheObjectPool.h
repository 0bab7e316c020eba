#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Render/Camera.h"
#include "engine/Render/Material.h"
#include "framework/General/AManager.h"
#include "framework/ObjectPool/PoolExtensionMethods.h"
#include "framework/ObjectPool/PoolObject.h"

namespace NoxPlugin {

/// A scene's ready-made copies of templates, by tag. Take one with `Get`, and give it back with `PoolDestroy`.
/// Without a pool manager in the scene, the static operations give none.
///
/// Copies are built inactive, so their components hear "create" when they are first taken.
class TheObjectPool : public AManager<TheObjectPool> {
public:
    /// How one pool is set up.
    struct Pool {
        /// What a take from an empty pool gives: nothing, the copy that was taken last, or a new copy.
        enum class ResizePolicy { LIMIT, REUSE, GROW };

        std::string Tag;
        std::vector<Template> Templates;  // used in turn
        int Size = 0;
        ResizePolicy Resize = ResizePolicy::LIMIT;
    };

    /// For a component of a copy that wants to hear when it is taken and given back.
    struct IPoolObject {
        virtual void PoolBeginPlay() = 0;
        virtual void PoolEndPlay() = 0;

    protected:
        ~IPoolObject() = default;
    };

    /// The copies of one tag.
    class GOPool;

    // Read at creation.
    std::vector<Pool> Pools;
    std::vector<Ref<Object>> SceneObjects;

    std::vector<std::shared_ptr<Material>> Materials;

    TheObjectPool();
    ~TheObjectPool() override;

    /// Activates the copy that has rested longest, or gives none. An unknown tag is an error line.
    static Object* Get(std::string_view Tag, Vec2 Position, float Rotation, bool bSetPosAndRot = true);
    /// The same, at the origin.
    static Object* Get(std::string_view Tag, bool bSetPosAndRot);
    /// The same, but only for a position that is on the screen.
    static Object* PlayVFX(std::string_view StrID, Vec2 Pos, float Rot);
    /// Giving a copy back twice does no harm.
    static void PutBack(PoolObject* PObject);

    static bool Has(std::string_view Tag);
    /// Switches a copy that is in use.
    static void SetActive(std::string_view Tag, PoolObject* PObject, bool bActive);
    /// One of `SceneObjects`, by its name.
    static Object* GetSceneObject(std::string_view Tag);
    static std::shared_ptr<Material> GetMaterial(int Index);
    static Object* GetTransform();

    /// Makes and fills a pool, unless there is one with that tag.
    void InitSinglePool(const Pool& Config);
    /// Before creation: adds a pool that is tagged with the template's name to `Pools`.
    void Add(const Template& Source, int Amount, Pool::ResizePolicy ResizeToSet);
    /// After creation: makes such a pool now.
    void RuntimeAdd(const Template& Source, int Amount, Pool::ResizePolicy ResizeToSet);
    /// None for an unknown tag.
    GOPool* FindPool(std::string_view Tag) const;

private:
    void Init() override;
    GOPool* RequirePool(std::string_view Tag) const;

    Ref<Camera> Cam;
    std::map<std::string, std::unique_ptr<GOPool>, std::less<>> PoolDict;
    std::map<std::string, Ref<Object>, std::less<>> SceneObjDic;
};

}  // namespace NoxPlugin
