/*
 * Builds the scene tree and keeps visibility, doom and world matrices in step with it. Changes of
 * visibility and doom are pushed down the subtree at once, while a world matrix is only marked
 * stale and computed when next read. Parents own their children and the World's list owns the
 * roots, so moving an object means taking its unique_ptr out of one list and putting it into
 * another.
 */
#include "engine/core/object.h"

#include <stdexcept>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/local.h"
#include "engine/core/log.h"
#include "engine/core/world.h"

namespace engine {

Object& Object::Create(std::string name) {
    return *Local<World>().roots.emplace_back(new Object(std::move(name)));
}

Object& Object::CreateChild(std::string name) {
    Object& child = *children_.emplace_back(new Object(std::move(name)));
    child.parent_ = this;
    // A child made under a hidden or doomed parent must start in that state, since the walk that
    // spread it has already passed.
    child.visible_ = visible_;
    child.doomed_ = doomed_;
    return child;
}

Object::~Object() = default;

void Object::Destroy() {
    Local<World>().Condemn(*this);
    Doom();
}

void Object::Doom() {
    doomed_ = true;
    for (const auto& component : components_) component->Destroy();
    for (const auto& child : children_) child->Doom();
}

void Object::setShown(bool shown) {
    shown_ = shown;
    UpdateVisibility();
}

void Object::UpdateVisibility() {
    // The whole subtree changes before any component hears of it, since their hooks may change it again.
    std::vector<Handle<Component>> affected;
    SpreadVisibility(affected);
    for (const auto& component : affected) Local<World>().Refresh(*component);
}

void Object::SpreadVisibility(std::vector<Handle<Component>>& affected) {
    const bool visible = shown_ && (!parent_ || parent_->visible_);
    // An unchanged object ends the walk: what lies below depends on it and is already right.
    if (std::exchange(visible_, visible) == visible) return;
    for (const auto& component : components_) affected.push_back(*component);
    for (const auto& child : children_) child->SpreadVisibility(affected);
}

std::vector<std::unique_ptr<Object>>& Object::siblings() const {
    return parent_ ? parent_->children_ : Local<World>().roots;
}

std::unique_ptr<Object> Object::Detach() {
    const auto place = siblings().begin() + siblingIndex();
    std::unique_ptr<Object> self = std::move(*place);
    siblings().erase(place);
    return self;
}

void Object::setParent(Handle<Object> parent, Keep keep) {
    if (doomed_) return;
    // The walk starts at the new parent itself, so an object cannot be put under itself either.
    for (const Object* above = parent.get(); above; above = above->parent_) {
        if (above == this) throw std::logic_error(name_ + " cannot become its own descendant");
    }
    // Read while the old parent still counts; Keep::World restores them below. Scale is not
    // restored.
    const vec3 worldPosition = position();
    const quat worldRotation = rotation();

    // Detach finds the owning list through parent_, so it must run before parent_ changes.
    std::unique_ptr<Object> self = Detach();
    parent_ = parent.get();
    siblings().push_back(std::move(self));
    InvalidateWorldMatrix();
    if (parent_ && parent_->doomed_) Doom();

    // Walks by index because a hook may add a component, which can move the vector's storage.
    for (std::size_t i = 0; i < components_.size(); ++i) Guarded([&] { components_[i]->OnParentChanged(); });
    if (keep == Keep::World) {
        // Comes after the hooks, so that an origin changed by one of them is taken into account.
        setPosition(worldPosition);
        setRotation(worldRotation);
    }
    UpdateVisibility();
}

Object& Object::child(int index) const {
    if (index < 0 || index >= childCount()) throw std::out_of_range(fmt::format("{} has no child {}", name_, index));
    return *children_[index];
}

std::vector<Handle<Object>> Object::children() const {
    std::vector<Handle<Object>> all;
    all.reserve(children_.size());
    for (const auto& child : children_) all.push_back(*child);
    return all;
}

int Object::siblingIndex() const {
    const auto& all = siblings();
    return static_cast<int>(std::find_if(all.begin(), all.end(), [this](auto& o) { return o.get() == this; }) -
                            all.begin());
}

void Object::setSiblingIndex(int index) {
    std::unique_ptr<Object> self = Detach();
    auto& all = siblings();
    // The index counts places after the removal: among four siblings, 9 is held to 3, the end.
    all.insert(all.begin() + std::clamp(index, 0, static_cast<int>(all.size())), std::move(self));
}

Handle<Object> Object::FindChild(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : children_) {
        if (child->name_ != path.substr(0, slash)) continue;
        // The first child with the name decides: for "a/b", a second child "a" is not tried when
        // the first has no "b".
        return slash == path.npos ? Handle(*child) : child->FindChild(path.substr(slash + 1));
    }
    return nullptr;
}

Component& Object::Attach(std::unique_ptr<Component> owned) {
    Component& component = *components_.emplace_back(std::move(owned));
    component.object_ = this;
    if (doomed_) component.Destroy();
    Local<World>().Register(component);
    return component;
}

void Object::Visit(Reach reach, const std::function<void(Component&)>& visit) const {
    // Nothing below a hidden object is visible, so the whole branch can be skipped.
    if (reach == Reach::Visible && !visible_) return;
    for (const auto& component : components_) visit(*component);
    for (const auto& child : children_) child->Visit(reach, visit);
}

void Object::setLocalPosition(vec3 position) {
    localPosition_ = position;
    InvalidateWorldMatrix();
}

void Object::setLocalRotation(const quat& rotation) {
    localRotation_ = rotation;
    InvalidateWorldMatrix();
}

void Object::setLocalScale(vec3 scale) {
    localScale_ = scale;
    InvalidateWorldMatrix();
}

void Object::setOrigin(vec3 origin) {
    origin_ = origin;
    InvalidateWorldMatrix();
}

void Object::setPosition(vec3 position) {
    // With an unturned, unscaled parent at x = 10 and an origin at x = 2, world x = 15 becomes 5
    // within the parent and a localPosition of 3.
    if (parent_) position = glm::inverse(parent_->worldMatrix()) * vec4(position, 1);
    setLocalPosition(position - origin_);
}

quat Object::rotation() const {
    // Multiplies the quaternions instead of reading the matrix, whose axes also carry scale.
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Object::setRotation(const quat& rotation) {
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * rotation : rotation);
}

const mat4& Object::worldMatrix() const {
    if (std::exchange(worldMatrixStale_, false)) {
        const mat4 local = Compose(origin_ + localPosition_, localRotation_, localScale_);
        // Asking the parent refreshes the ancestors first, so no fresh matrix lies below a stale
        // one; InvalidateWorldMatrix relies on that to stop early.
        worldMatrix_ = parent_ ? parent_->worldMatrix() * local : local;
    }
    return worldMatrix_;
}

void Object::InvalidateWorldMatrix() {
    // Below a stale matrix every matrix is stale already.
    if (std::exchange(worldMatrixStale_, true)) return;
    for (const auto& child : children_) child->InvalidateWorldMatrix();
}

}  // namespace engine
