/*
 * Routes static calls to the scene's one pool manager, and from there to the GOPool of a tag. Init
 * fills SceneObjDic and builds a pool for each entry of Pools, so Add must come before it, while
 * RuntimeAdd builds a pool at once. The static methods test Exist() before they touch I(). A
 * lookup through RequirePool logs an unknown tag, and one through FindPool stays silent.
 */
#include "framework/ObjectPool/TheObjectPool.h"

#include "framework/General/MainCamera.h"
#include "framework/ObjectPool/GOPool.h"
#include "framework/Utils/ExtensionMethods.h"

namespace NoxPlugin {
namespace {

/// A template is a recipe, so the only way to tell is to build it. The trial copy is never active.
bool CarriesPoolObject(const Template& source) {
    if (!source) return false;
    Object& bench = Object::Create("Trial").SetActive(false);
    const bool carries = Object::Instantiate(source, &bench).Get<PoolObject>() != nullptr;
    // The answer is read before this, because the trial copy goes together with its bench.
    bench.DestroyNow();
    return carries;
}

}  // namespace

// Constructor and destructor are defined here because the header only declares GOPool, and a
// unique_ptr needs the complete class to delete it.
TheObjectPool::TheObjectPool() = default;
TheObjectPool::~TheObjectPool() = default;

void TheObjectPool::Init() {
    for (Object* object : SceneObjects) {
        // emplace keeps the first of two objects that share a name.
        if (object) SceneObjDic.emplace(object->Name, object);
    }
    for (const Pool& config : Pools) InitSinglePool(config);
    Cam = FindMainCamera();
    if (!Cam) LogError("Unable to find main Camera on the scene!");
}

void TheObjectPool::InitSinglePool(const Pool& Config) {
    // Only the first template is tried. A setup without templates passes, so its tag is
    // registered, but its pool gives none.
    if (!Config.Templates.empty() && !CarriesPoolObject(Config.Templates.front())) {
        LogError("[ERROR] Missing PoolObject component! {}", Config.Tag);
        return;
    }
    // The first pool of a tag stays, and a later setup for that tag is dropped without an error
    // line.
    if (!PoolDict.contains(Config.Tag)) PoolDict.emplace(Config.Tag, std::make_unique<GOPool>(Config, Owner()));
}

void TheObjectPool::Add(const Template& Source, int Amount, Pool::ResizePolicy ResizeToSet) {
    // Pools is only read by Init, so nothing is built here. A template whose name is already a tag
    // in the list is ignored.
    if (!Source || std::ranges::count(Pools, Source.Name, &Pool::Tag) > 0) return;
    Pools.push_back({Source.Name, {Source}, Amount, ResizeToSet});
}

void TheObjectPool::RuntimeAdd(const Template& Source, int Amount, Pool::ResizePolicy ResizeToSet) {
    if (Source) InitSinglePool({Source.Name, {Source}, Amount, ResizeToSet});
}

TheObjectPool::GOPool* TheObjectPool::FindPool(std::string_view Tag) const {
    // The map's std::less<> compares a string_view directly, so no string is built for the lookup.
    const auto found = PoolDict.find(Tag);
    return found == PoolDict.end() ? nullptr : found->second.get();
}

TheObjectPool::GOPool* TheObjectPool::RequirePool(std::string_view Tag) const {
    GOPool* pool = FindPool(Tag);
    if (!pool) LogError("{} [ERROR] Unable to Find Pool with TAG: {}", Owner().Name, Tag);
    return pool;
}

Object* TheObjectPool::Get(std::string_view Tag, Vec2 Position, float Rotation, bool bSetPosAndRot) {
    if (!Exist() || Tag.empty()) return nullptr;
    GOPool* pool = I().RequirePool(Tag);
    return pool ? pool->Get(Position, Rotation, bSetPosAndRot) : nullptr;
}

Object* TheObjectPool::Get(std::string_view Tag, bool bSetPosAndRot) {
    // With false, the zero position and rotation are not applied, and the copy keeps those it had.
    return Get(Tag, {}, 0, bSetPosAndRot);
}

Object* TheObjectPool::PlayVFX(std::string_view StrID, Vec2 Pos, float Rot) {
    // A missing camera also gives none. The test comes before Get, so an effect off the screen
    // does not use up a copy.
    if (!Exist() || !I().Cam || !ExtensionMethods::IsOnScreen(*I().Cam, Pos)) return nullptr;
    return Get(StrID, Pos, Rot);
}

void TheObjectPool::PutBack(PoolObject* PObject) {
    if (!Exist()) {
        Log::Error("[ERROR] Trying to Put Back object to Pool -> But there is no TheObjectPool exists.");
    } else if (!PObject) {
        Log::Error("[ERROR] Trying to return NULL Object to the pool!");
    } else if (GOPool* pool = I().RequirePool(PObject->PoolTag)) {
        pool->SetBack(PObject);
    }
}

bool TheObjectPool::Has(std::string_view Tag) {
    // FindPool is used and not RequirePool, so asking about an unknown tag logs nothing.
    return Exist() && !Tag.empty() && I().FindPool(Tag);
}

void TheObjectPool::SetActive(std::string_view Tag, PoolObject* PObject, bool bActive) {
    // Has covers a missing manager and an unknown tag, so the pool found here is not null.
    if (Has(Tag)) I().FindPool(Tag)->SetActive(PObject, bActive);
}

Object* TheObjectPool::GetSceneObject(std::string_view Tag) {
    if (!Exist() || Tag.empty()) return nullptr;
    const auto found = I().SceneObjDic.find(Tag);
    return found == I().SceneObjDic.end() ? nullptr : found->second.Get();
}

std::shared_ptr<Material> TheObjectPool::GetMaterial(int Index) {
    // The tests run from left to right, so I() is reached only when a manager exists, and the
    // element only when the index is in range.
    return Exist() && Index >= 0 && Index < int(I().Materials.size()) ? I().Materials[Index] : nullptr;
}

Object* TheObjectPool::GetTransform() {
    return Exist() ? &I().Owner() : nullptr;
}

}  // namespace NoxPlugin
