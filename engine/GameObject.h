// A scene object: a name, an active flag, a layout rectangle, components and children.
// An object owns its components and its children; a scene owns its root objects. Destroy takes
// effect at the end of the frame, so the tree never changes under a walk of the frame loop.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
public:
    // Creates an active object under `parent`, or as a root of the active scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    // Destroys the object with its children and components at the end of the frame.
    static void Destroy(GameObject* object);
    static void Destroy(Component* component);
    // Keeps a root object (and its children) alive when another scene is loaded.
    static void DontDestroyOnLoad(GameObject* object);

    ~GameObject() override;

    std::string name;

    RectTransform& transform() { return rectTransform; }
    const RectTransform& transform() const { return rectTransform; }
    Scene* scene() const { return owningScene; }

    bool activeSelf() const { return isActiveSelf; }
    bool activeInHierarchy() const { return isActiveInHierarchy; }
    void SetActive(bool active);

    // Hierarchy.
    GameObject* parent() const { return parentObject; }
    size_t childCount() const { return children.size(); }
    GameObject* GetChild(size_t index) const { return children.at(index).get(); }
    // Moves the object under `newParent` (nullptr: a root of its scene). With `worldPositionStays`
    // the object keeps its place on screen; otherwise it keeps its local placement.
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(static_cast<int>(SiblingCount()) - 1); }
    bool IsChildOf(const GameObject* ancestor) const;
    // The first object of that name in this object's subtree, breadth-first, this object first.
    GameObject* FindInChildren(const std::string& childName);

    // Components.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = component.get();
        Attach(std::move(component));
        return raw;
    }
    // The first component that is a T and is not being destroyed. The answer for each T, none
    // included, is remembered until the components change: layout and input ask every object
    // the same questions every frame, and a failing dynamic_cast compares type names.
    template <typename T>
    T* GetComponent() const {
        const void* const type = &lookupTag<T>;
        for (const Lookup& lookup : lookups) {
            if (lookup.type == type)
                return static_cast<T*>(lookup.found);
        }
        T* found = nullptr;
        for (auto& c : components) {
            if (c->IsDestroying())
                continue;
            if (auto* t = dynamic_cast<T*>(c.get())) {
                found = t;
                break;
            }
        }
        lookups.push_back({type, found});
        return found;
    }
    template <typename T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !isActiveInHierarchy)
            return nullptr;
        if (T* t = GetComponent<T>())
            return t;
        for (auto& child : children) {
            if (T* t = child->GetComponentInChildren<T>(includeInactive))
                return t;
        }
        return nullptr;
    }
    template <typename T>
    void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
        if (!includeInactive && !isActiveInHierarchy)
            return;
        for (auto& c : components) {
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroying())
                out.push_back(t);
        }
        for (auto& child : children)
            child->GetComponentsInChildren(out, includeInactive);
    }
    template <typename T>
    T* GetComponentInParent() const {
        for (const GameObject* o = this; o != nullptr; o = o->parentObject) {
            if (T* t = o->GetComponent<T>())
                return t;
        }
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

private:
    friend class Engine;
    friend class Scene;

    struct Lookup {
        const void* type;
        void* found;
    };
    // One address per type asked for.
    template <typename T>
    static constexpr char lookupTag = 0;

    // The components changed: what GetComponent remembered may be wrong.
    void ForgetLookups() const { lookups.clear(); }

    GameObject(std::string objectName, Scene* scene);

    void Attach(std::unique_ptr<Component> component);
    void UpdateActiveInHierarchy(bool parentActive);
    size_t SiblingCount() const;
    std::vector<std::unique_ptr<GameObject>>& SiblingList();
    std::unique_ptr<GameObject> DetachFromParent();
    void SetScene(Scene* scene);
    void MarkSubtreeDestroying();
    // Runs the teardown hooks of the subtree without freeing it.
    void RunDestroyHooks();

    RectTransform rectTransform{*this};
    std::vector<std::unique_ptr<Component>> components;
    mutable std::vector<Lookup> lookups;
    std::vector<std::unique_ptr<GameObject>> children;
    GameObject* parentObject = nullptr;
    Scene* owningScene = nullptr;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = true;
    bool destroyHooksRun = false;
};

}  // namespace engine
