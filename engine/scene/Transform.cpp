/*
 * Stores position, rotation and scale relative to the parent and works out world values on demand
 * by walking the parent chain; no world value is cached. Changes to the local values end in Touch,
 * which stamps a new version, queues the watched transforms at or below this one and calls the
 * change hook. A transform sits either in its parent's child list or, as a root, in its scene's
 * list, and SetParent moves it between them while keeping watch counts and activation in step.
 */
#include "engine/scene/Transform.h"

#include "engine/assets/FieldBinder.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/matrix_decompose.hpp>

#include <algorithm>

namespace engine {
namespace {
// Shared by all transforms, so a later change anywhere gets a larger number than every earlier
// one; Version depends on this.
uint64_t g_versionCounter = 0;
std::vector<Ref<Transform>> g_moved;
}

glm::quat QuatFromEuler(glm::vec3 d) {
    const glm::vec3 r = glm::radians(d);
    // z first, then x, then y (applied to the object in that order).
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 EulerFromQuat(glm::quat q) {
    // Inverse of QuatFromEuler (R = Ry * Rx * Rz).
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // With R = Ry * Rx * Rz this element is -sin(x). The clamp stops rounding slightly past 1 from
    // making asin return NaN.
    const float sx = std::clamp(-m[2][1], -1.f, 1.f);
    float x = std::asin(sx), y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = 90 or -90 degrees, y and z turn about the same axis and can't be told apart, so
        // z becomes 0 and y takes the whole turn: (90, 30, 10) comes back as (90, 20, 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.f;
    }
    glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
    // Negative angles are shifted up a full turn, so -90 is read back as 270.
    for (int i = 0; i < 3; ++i) {
        if (deg[i] < 0.f) deg[i] += 360.f;
    }
    return deg;
}

void Transform::Touch() {
    version_ = ++g_versionCounter;
    // The count covers the whole subtree, so an unwatched one costs no walk.
    if (watchedBelow_ > 0) QueueMoved();
    OnTransformChanged();
}

void Transform::QueueMoved() {
    // The flag keeps a transform on the list once, however often it moves before TakeMoved clears
    // it.
    if (watchers_ > 0 && !queuedMove_) {
        queuedMove_ = true;
        g_moved.emplace_back(this);
    }
    for (Transform* c : children_) {
        if (c->watchedBelow_ > 0) c->QueueMoved();
    }
}

// Adds delta to from and each of its ancestors; a null from does nothing.
void Transform::AddWatchedBelow(Transform* from, int delta) {
    for (Transform* t = from; t; t = t->parent_) t->watchedBelow_ += delta;
}

void Transform::WatchMoves(bool watch) {
    // An unmatched stop is ignored, so the counts can't go below zero.
    if (!watch && watchers_ == 0) return;
    const int delta = watch ? 1 : -1;
    watchers_ += delta;
    AddWatchedBelow(this, delta);
}

std::vector<Ref<Transform>> Transform::TakeMoved() {
    std::vector<Ref<Transform>> moved;
    // Emptying the shared list and clearing the flags go together: a flag left set would keep that
    // transform off the list from then on.
    moved.swap(g_moved);
    for (const Ref<Transform>& t : moved) {
        if (Transform* live = t.Get()) live->queuedMove_ = false;
    }
    return moved;
}

// A parent's change is not written into its children, so the newest stamp on the chain counts: own
// 5 and parent 9 give 9. SetParent stamps the moved transform, so the value still grows under a
// parent with older stamps.
uint64_t Transform::Version() const {
    uint64_t v = version_;
    for (Transform* p = parent_; p; p = p->parent_) v = std::max(v, p->version_);
    return v;
}

void Transform::SetLocalPosition(glm::vec3 p) {
    localPosition_ = p;
    Touch();
}
void Transform::SetLocalRotation(glm::quat q) {
    localRotation_ = glm::normalize(q);
    Touch();
}
void Transform::SetLocalScale(glm::vec3 s) {
    localScale_ = s;
    Touch();
}
glm::vec3 Transform::LocalEulerAngles() const { return EulerFromQuat(localRotation_); }
void Transform::SetLocalEulerAngles(glm::vec3 degrees) { SetLocalRotation(QuatFromEuler(degrees)); }

glm::mat4 Transform::LocalMatrix() const {
    // Translation * rotation * scale: a point is scaled first, then rotated, then moved.
    glm::mat4 m = glm::translate(glm::mat4(1.f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::LocalToWorldMatrix() const {
    return parent_ ? parent_->LocalToWorldMatrix() * LocalMatrix() : LocalMatrix();
}
glm::mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

glm::vec3 Transform::Position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }
void Transform::SetPosition(glm::vec3 p) { SetLocalPosition(parent_ ? parent_->InverseTransformPoint(p) : p); }

glm::quat Transform::Rotation() const { return parent_ ? parent_->Rotation() * localRotation_ : localRotation_; }
void Transform::SetRotation(glm::quat q) {
    // World rotation is parent * local, so the parent's part is taken off on the left. Under a
    // parent turned 90 degrees about y, asking for that same world rotation stores the identity.
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * q : q);
}
glm::vec3 Transform::EulerAngles() const { return EulerFromQuat(Rotation()); }
void Transform::SetEulerAngles(glm::vec3 degrees) { SetRotation(QuatFromEuler(degrees)); }

// Multiplied per axis without regard to rotation, so under a rotated, unevenly scaled parent this
// is only an approximation.
glm::vec3 Transform::LossyScale() const { return parent_ ? parent_->LossyScale() * localScale_ : localScale_; }

glm::vec3 Transform::Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
glm::vec3 Transform::Right() const { return Rotation() * glm::vec3(1, 0, 0); }
glm::vec3 Transform::Up() const { return Rotation() * glm::vec3(0, 1, 0); }

void Transform::LookAt(glm::vec3 target, glm::vec3 up) {
    glm::vec3 f = target - Position();
    // A target at this position gives no direction, so the rotation stays as it is.
    if (glm::dot(f, f) < 1e-12f) return;
    f = glm::normalize(f);
    glm::vec3 r = glm::cross(up, f);
    // When up is parallel to the view direction the cross product vanishes, and the z axis stands
    // in. With the default up, looking along (0, 1, 0) gives right (-1, 0, 0) and up (0, 0, 1).
    if (glm::dot(r, r) < 1e-12f) r = glm::cross(glm::vec3(0, 0, 1), f);
    r = glm::normalize(r);
    const glm::vec3 u = glm::cross(f, r);
    SetRotation(glm::quat_cast(glm::mat3(r, u, f)));
}

glm::vec3 Transform::TransformPoint(glm::vec3 p) const { return glm::vec3(LocalToWorldMatrix() * glm::vec4(p, 1.f)); }
glm::vec3 Transform::InverseTransformPoint(glm::vec3 p) const {
    return glm::vec3(WorldToLocalMatrix() * glm::vec4(p, 1.f));
}
// Only rotation applies, so the vector keeps its length whatever the scale.
glm::vec3 Transform::TransformDirection(glm::vec3 d) const { return Rotation() * d; }
glm::vec3 Transform::InverseTransformDirection(glm::vec3 d) const { return glm::inverse(Rotation()) * d; }

Transform* Transform::Root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform* ancestor) const {
    // Starts at this transform, so it counts as a child of itself; SetParent needs that to refuse
    // self-parenting.
    for (const Transform* t = this; t; t = t->parent_) {
        if (t == ancestor) return true;
    }
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    GameObject* go = GetGameObject();
    // A detached object with no parent passes this check even when parent is null, and is then
    // placed in the active scene.
    if (parent == parent_ && (parent || go->scene_)) return;
    if (parent && parent->IsChildOf(this)) return;  // would make a cycle
    // World values must be read before the links change, as they are computed through parent_.
    const glm::vec3 worldPos = Position();
    const glm::quat worldRot = Rotation();
    const glm::vec3 worldScale = LossyScale();
    const bool was = go->activeInHierarchy_;

    Scene* sceneOfOld = go->GetScene();
    // Moves this subtree's watch count from the old chain of ancestors to the new one.
    AddWatchedBelow(parent_, -watchedBelow_);
    AddWatchedBelow(parent, watchedBelow_);
    if (parent_) {
        std::erase(parent_->children_, this);
    } else if (go->scene_) {
        go->scene_->RemoveRoot(go);
    }
    parent_ = parent;
    // Only a root carries scene_; the branch below sets it again when there is no parent.
    go->scene_ = nullptr;
    if (parent) {
        parent->children_.push_back(this);
    } else {
        Scene* target = sceneOfOld ? sceneOfOld : SceneManager::GetActiveScene();
        go->scene_ = target;
        target->roots_.push_back(go);
    }
    if (worldPositionStays) {
        localPosition_ = parent ? parent->InverseTransformPoint(worldPos) : worldPos;
        localRotation_ = parent ? glm::inverse(parent->Rotation()) * worldRot : worldRot;
        // Dividing by the parent's scale undoes LossyScale: world 6 under parent 2 stores 3. An
        // axis where the parent is 0 gets 0 instead of a division by zero.
        const glm::vec3 ps = parent ? parent->LossyScale() : glm::vec3(1.f);
        localScale_ = glm::vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                                ps.z != 0 ? worldScale.z / ps.z : 0);
    }
    Touch();
    go->RefreshActiveInHierarchy();
    if (go->destroying_) return;
    // Hooks run only when the active state really flipped, and after all links and values are
    // final.
    if (!was && go->activeInHierarchy_) Lifecycle::OnHierarchyActivated(go);
    if (was && !go->activeInHierarchy_) Lifecycle::OnHierarchyDeactivated(go);
}

int Transform::SiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : std::vector<Transform*>{};
    if (parent_) {
        auto it = std::find(list.begin(), list.end(), this);
        return static_cast<int>(it - list.begin());
    }
    const Scene* scene = GetGameObject()->scene_;
    if (!scene) return 0;
    auto it = std::find(scene->roots_.begin(), scene->roots_.end(), GetGameObject());
    return static_cast<int>(it - scene->roots_.begin());
}

// The index counts positions after the item is taken out: moving A to 1 in [A, B, C] gives [B, A,
// C]. Out-of-range values are clamped, and a missing item changes nothing.
template <class V, class T>
static void MoveTo(V& list, T item, int index) {
    auto it = std::find(list.begin(), list.end(), item);
    if (it == list.end()) return;
    list.erase(it);
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, item);
}

void Transform::SetSiblingIndex(int index) {
    if (parent_) {
        MoveTo(parent_->children_, this, index);
    } else if (Scene* scene = GetGameObject()->scene_) {
        MoveTo(scene->roots_, GetGameObject(), index);
    }
    Touch();
}

// Relies on the clamp in MoveTo to land at the end.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty() && current) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        // The first child with the name wins and there is no backtracking: of two children called
        // "Panel", only the first is searched for "Close". An empty path returns this transform.
        for (Transform* c : current->children_) {
            if (c->GetGameObject()->Name() == name) {
                next = c;
                break;
            }
        }
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

void Transform::BindFields(FieldBinder& b) {
    glm::vec3 euler = LocalEulerAngles();
    const glm::vec3 before = euler;
    b.Value("position", localPosition_);
    b.Value("rotation", euler);
    b.Value("scale", localScale_);
    // Converted only if the angles were really changed, since a trip through Euler angles can
    // alter the stored quaternion slightly.
    if (b.IsReading() && euler != before) localRotation_ = QuatFromEuler(euler);
    Touch();
}

}  // namespace engine
