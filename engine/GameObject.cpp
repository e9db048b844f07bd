/*
 * Keeps the tree of scene objects: who owns whom, which objects are effectively active, and when
 * component hooks run. Ownership sits in the parent's child list or the scene's root list, and
 * moving an object hands its unique_ptr from one list to another. The effective active state is
 * stored per object and pushed down by UpdateActiveInHierarchy, which also fires the hooks.
 * Destroy only marks and queues; RunDestroyHooks does the teardown calls and frees nothing.
 */
#include "engine/GameObject.h"

#include <algorithm>
#include <deque>
#include <stdexcept>

#include "engine/Behaviour.h"
#include "engine/Engine.h"
#include "engine/Scene.h"

namespace engine {

// Relies on the owner that Attach sets, which happens after the component's constructor has run.
RectTransform& Component::transform() const {
    return owner->transform();
}

GameObject::GameObject(std::string objectName, Scene* scene)
    : name(std::move(objectName)), owningScene(scene) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    Engine& engine = Engine::Current();
    Scene* scene = parent ? parent->owningScene : &engine.ActiveScene();
    // The constructor is private, so make_unique cannot call it.
    std::unique_ptr<GameObject> object(new GameObject(std::move(name), scene));
    GameObject* raw = object.get();
    if (parent != nullptr) {
        raw->parentObject = parent;
        // Under an inactive parent the new object starts inactive, though its own flag is on. No
        // hooks are due, as it has no components yet.
        raw->isActiveInHierarchy = parent->isActiveInHierarchy;
        parent->children.push_back(std::move(object));
    } else {
        scene->roots.push_back(std::move(object));
    }
    return raw;
}

void GameObject::Destroy(GameObject* object) {
    // A child of an object already destroyed is marked as well, so destroying it again queues
    // nothing.
    if (object == nullptr || object->IsDestroying())
        return;
    // The whole subtree counts as gone from now on, so none of it starts or updates again.
    object->MarkSubtreeDestroying();
    Engine::Current().QueueDestroy(object);
}

void GameObject::MarkSubtreeDestroying() {
    MarkDestroying();
    for (auto& child : children)
        child->MarkSubtreeDestroying();
}

void GameObject::Destroy(Component* component) {
    if (component == nullptr || component->IsDestroying())
        return;
    component->MarkDestroying();
    // GetComponent skips components being destroyed, but a remembered answer would still return
    // this one.
    component->gameObject()->ForgetLookups();
    Engine::Current().QueueDestroy(component);
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
    if (object == nullptr)
        return;
    // Any object of a tree may be passed; the whole tree moves, from its root down.
    GameObject* root = object;
    while (root->parentObject != nullptr)
        root = root->parentObject;
    Scene& persistent = Engine::Current().PersistentScene();
    if (root->owningScene == &persistent)
        return;
    // Detach before SetScene: a root is looked up in the list of its owningScene, and after the
    // change that would be the wrong list.
    std::unique_ptr<GameObject> owned = root->DetachFromParent();
    root->SetScene(&persistent);
    persistent.roots.push_back(std::move(owned));
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    // Owner, list entry and cleared lookups all come before the hooks, so a hook can already find
    // this component through its object.
    raw->owner = this;
    raw->behaviour = dynamic_cast<Behaviour*>(raw);
    components.push_back(std::move(component));
    ForgetLookups();
    // On an inactive object the hooks wait until UpdateActiveInHierarchy switches it on.
    if (isActiveInHierarchy) {
        raw->InternalAwake();
        // Awake may itself switch the object off or destroy the component, so both are checked
        // again.
        if (isActiveInHierarchy && !raw->IsDestroying())
            raw->InternalActivated();
    }
}

void GameObject::SetActive(bool active) {
    if (isActiveSelf == active)
        return;
    isActiveSelf = active;
    UpdateActiveInHierarchy(parentObject ? parentObject->isActiveInHierarchy : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
    const bool now = parentActive && isActiveSelf;
    // Ends the walk where nothing changes: a child switched off by its own flag stays off when its
    // parent comes on, and its subtree is not visited.
    if (now == isActiveInHierarchy)
        return;
    isActiveInHierarchy = now;
    // Hooks may add components or children; walk by index and re-check the state every step,
    // since a hook may also switch this object back.
    for (size_t i = 0; i < components.size() && isActiveInHierarchy == now; ++i) {
        // A plain pointer, because a hook that adds a component can make the vector move its
        // elements.
        Component* c = components[i].get();
        if (now) {
            c->InternalAwake();
            if (isActiveInHierarchy)
                c->InternalActivated();
        } else {
            c->InternalDeactivated();
        }
    }
    for (size_t i = 0; i < children.size() && isActiveInHierarchy == now; ++i) {
        children[i]->UpdateActiveInHierarchy(isActiveInHierarchy);
    }
}

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() {
    return parentObject ? parentObject->children : owningScene->roots;
}

size_t GameObject::SiblingCount() const {
    return parentObject ? parentObject->children.size() : owningScene->roots.size();
}

int GameObject::GetSiblingIndex() const {
    // The cast only reaches the shared lookup; the list is not changed here.
    auto& list = const_cast<GameObject*>(this)->SiblingList();
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].get() == this)
            return static_cast<int>(i);
    }
    return -1;
}

void GameObject::SetSiblingIndex(int index) {
    auto& list = SiblingList();
    const int from = GetSiblingIndex();
    // Out-of-range indexes go to the nearest end, so 99 among four siblings means the last place,
    // 3.
    const int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
    if (from < 0 || from == to)
        return;
    auto owned = std::move(list[from]);
    list.erase(list.begin() + from);
    // The index counts places after the removal: moving A to 2 in A B C D leaves B C D, then gives
    // B C A D.
    list.insert(list.begin() + to, std::move(owned));
}

// An object counts as its own child here, which lets SetParent refuse an object as its own parent
// with the same test. A null ancestor gives false.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
    for (const GameObject* p = this; p != nullptr; p = p->parentObject) {
        if (p == ancestor)
            return true;
    }
    return false;
}

// The caller must put the returned pointer into another list, or the object is freed with its
// subtree. owningScene is left as it was.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    auto& list = SiblingList();
    auto it = std::find_if(list.begin(), list.end(), [this](auto& o) { return o.get() == this; });
    if (it == list.end())
        throw std::logic_error("object is not in its parent's list: " + name);
    std::unique_ptr<GameObject> owned = std::move(*it);
    list.erase(it);
    parentObject = nullptr;
    return owned;
}

void GameObject::SetScene(Scene* scene) {
    owningScene = scene;
    for (auto& child : children)
        child->SetScene(scene);
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parentObject)
        return;
    if (newParent != nullptr && newParent->IsChildOf(this)) {
        throw std::logic_error("cannot parent an object under its own descendant: " + name);
    }
    // Read while the object still hangs under its old parent.
    const Vector3 worldPosition = rectTransform.position();
    const Vector2 worldScale = rectTransform.lossyScale();

    std::unique_ptr<GameObject> owned = DetachFromParent();
    if (newParent != nullptr) {
        parentObject = newParent;
        SetScene(newParent->owningScene);
        newParent->children.push_back(std::move(owned));
    } else {
        // Without a new parent it becomes a root of the scene it is already in.
        owningScene->roots.push_back(std::move(owned));
    }
    if (worldPositionStays) {
        const Vector2 parentScale = newParent ? newParent->transform().lossyScale() : Vector2{1, 1};
        // World scale 2 under a parent of scale 4 needs a local scale of 0.5. A parent scale of 0
        // has no such answer, so 0 is used instead of dividing.
        rectTransform.localScale.x = parentScale.x != 0 ? worldScale.x / parentScale.x : 0;
        rectTransform.localScale.y = parentScale.y != 0 ? worldScale.y / parentScale.y : 0;
        rectTransform.SetPosition(worldPosition);
    }
    // Comes last, so hooks fired by a changed active state see the object in its new place.
    UpdateActiveInHierarchy(newParent ? newParent->isActiveInHierarchy : true);
}

GameObject* GameObject::FindInChildren(const std::string& childName) {
    // The queue visits level by level, so a nearer match wins over a deeper one.
    std::deque<GameObject*> queue{this};
    while (!queue.empty()) {
        GameObject* o = queue.front();
        queue.pop_front();
        if (o->name == childName)
            return o;
        for (auto& c : o->children)
            queue.push_back(c.get());
    }
    return nullptr;
}

void GameObject::RunDestroyHooks() {
    // Makes repeated calls harmless, such as a hook run for this object and again through its
    // parent.
    if (destroyHooksRun)
        return;
    destroyHooksRun = true;
    MarkDestroying();
    if (isActiveInHierarchy) {
        // Disabling runs parent first, as it does for SetActive(false).
        isActiveSelf = false;
        // Switches off the whole subtree before any destroyed hook runs. An object already
        // inactive skips this.
        UpdateActiveInHierarchy(false);
    }
    // Children finish before this object's own components, so a parent's component is still in
    // place during their destroyed hooks.
    for (auto& child : children)
        child->RunDestroyHooks();
    for (auto& c : components)
        c->InternalDestroyed();
}

}  // namespace engine
