#include "platform/core/engine.h"

#include <algorithm>
#include <exception>
#include <string>

namespace vondra::platform {

namespace {
constexpr double kDueEpsilon = 1e-6;
constexpr int kMaxPhysicsStepsPerFrame = 8;
}  // namespace

// Components created inside a batch get their hooks when the outermost batch ends, in creation
// order, so a scene's builder (or a copied template) is complete before any hook runs.
class Engine::Batch {
 public:
  explicit Batch(Engine& engine) : engine_(engine), first_(engine.components_.size()) {
    ++engine_.buildDepth_;
  }
  ~Batch() {
    if (--engine_.buildDepth_ == 0) engine_.flushBatch(first_);
  }
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;

 private:
  Engine& engine_;
  std::size_t first_;
};

Engine::Engine(DebugLog& log)
    : log_(&log),
      persistentScene_(std::make_unique<Scene>(*this, "DontDestroyOnLoad", -1)),
      activeScene_(std::make_unique<Scene>(*this, "", -1)) {}

Engine::~Engine() {
  unloadScene(*activeScene_);
  unloadScene(*persistentScene_);
  for (auto& s : sequences_)
    if (s->handle) s->handle.destroy();
  activeScene_.reset();
  persistentScene_.reset();
}

Settings& Engine::settings() const {
  if (settings_ == nullptr) throw std::logic_error("engine has no settings store");
  return *settings_;
}

// ---------------------------------------------------------------------------------------------
// Scenes

int Engine::sceneIndex(std::string_view name) const {
  for (std::size_t i = 0; i < buildList_.size(); ++i)
    if (buildList_[i].name == name) return static_cast<int>(i);
  return -1;
}

void Engine::loadScene(std::string_view name) {
  const int index = sceneIndex(name);
  if (index < 0) {
    log_->write("error: scene \"" + std::string(name) + "\" is not in the build list");
    return;
  }
  loadScene(index);
}

void Engine::loadScene(int buildIndex) {
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
    log_->write("error: no scene at build index " + std::to_string(buildIndex));
    return;
  }
  requestedScene_ = buildIndex;
  requestedAdHoc_ = false;
  requestedBuild_ = {};
}

void Engine::loadSceneNow(int buildIndex) {
  if (inFrame_) {
    loadScene(buildIndex);
    return;
  }
  if (buildIndex < 0 || buildIndex >= static_cast<int>(buildList_.size())) {
    log_->write("error: no scene at build index " + std::to_string(buildIndex));
    return;
  }
  requestedScene_ = -1;
  requestedAdHoc_ = false;
  requestedBuild_ = {};
  const SceneEntry& entry = buildList_[buildIndex];
  buildScene(entry.name, buildIndex, entry.build);
}

void Engine::loadSceneNow(std::string name, const std::function<void(Scene&)>& build) {
  requestedScene_ = -1;
  if (inFrame_) {
    requestedAdHoc_ = true;
    requestedName_ = std::move(name);
    requestedBuild_ = build;
    return;
  }
  requestedAdHoc_ = false;
  requestedBuild_ = {};
  buildScene(std::move(name), -1, build);
}

void Engine::buildScene(std::string name, int buildIndex,
                        const std::function<void(Scene&)>& build) {
  unloadScene(*activeScene_);
  compact();
  activeScene_ = std::make_unique<Scene>(*this, std::move(name), buildIndex);
  Batch batch(*this);
  if (build) build(*activeScene_);
}

void Engine::unloadScene(Scene& scene) {
  scene.unloading_ = true;
  const auto inScene = [&scene](const Component* c) {
    return !c->released_ && &c->object_->scene() == &scene;
  };
  std::vector<Component*> leaving;
  for (Component* c : components_)
    if (inScene(c)) leaving.push_back(c);
  // Nothing is freed before the end of this function, so `leaving` stays valid through hooks.
  for (Component* c : leaving) {
    if (c->released_) continue;
    stopSequencesOf(*c);
    disableNow(*c);
  }
  for (Component* c : leaving) {
    if (c->released_) continue;
    disableNow(*c);  // enabled again by another's onDisable
    if (c->created_) guarded(*c, "onDestroy", [c] { c->onDestroy(); });
    releaseComponent(*c);
  }
  // What those hooks made in this scene goes with it, without hooks of its own (they could
  // make more).
  for (std::size_t i = 0; i < components_.size(); ++i)
    if (inScene(components_[i])) releaseComponent(*components_[i]);
  compact();
  for (const auto& o : scene.objects()) {
    o->released_ = true;
    HandleTable::instance().remove(o->handle_);
  }
  scene.removeDestroyed();
}

void Engine::dontDestroyOnLoad(GameObject& object) {
  GameObject* root = &object;
  while (root->parent() != nullptr) root = root->parent();
  root->scene().moveTree(*root, *persistentScene_);
}

// ---------------------------------------------------------------------------------------------
// Lookups

void Engine::searchObjects(const std::function<bool(GameObject&)>& visit) const {
  for (const Scene* scene : {activeScene_.get(), persistentScene_.get()})
    for (const auto& o : scene->objects())
      if (o->activeInHierarchy() && !o->released() && visit(*o)) return;
}

GameObject* Engine::find(std::string_view name) const {
  GameObject* found = nullptr;
  searchObjects([&](GameObject& o) {
    if (o.name != name) return false;
    found = &o;
    return true;
  });
  return found;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
  GameObject* found = nullptr;
  searchObjects([&](GameObject& o) {
    if (o.tag != tag) return false;
    found = &o;
    return true;
  });
  return found;
}

std::vector<GameObject*> Engine::findAllWithTag(std::string_view tag) const {
  std::vector<GameObject*> found;
  searchObjects([&](GameObject& o) {
    if (o.tag == tag) found.push_back(&o);
    return false;
  });
  return found;
}

// ---------------------------------------------------------------------------------------------
// Copies and destruction

namespace {
class TemplateMap : public ReferenceMap {
 public:
  std::vector<std::pair<GameObject*, GameObject*>> objects;
  std::vector<std::pair<Component*, Component*>> components;
  GameObject* map(GameObject* original) const override {
    for (const auto& [from, to] : objects)
      if (from == original) return to;
    return original;
  }
  Component* map(Component* original) const override {
    for (const auto& [from, to] : components)
      if (from == original) return to;
    return original;
  }
};

void copyTree(const GameObject& original, Scene& scene, GameObject* parent, TemplateMap& map,
              DebugLog& log) {
  GameObject& copy = scene.createObject(original.name, parent);
  copy.tag = original.tag;
  copy.transform().localPosition = original.transform().localPosition;
  copy.transform().localRotation = original.transform().localRotation;
  copy.transform().localScale = original.transform().localScale;
  if (!original.activeSelf()) copy.setActive(false);
  map.objects.emplace_back(const_cast<GameObject*>(&original), &copy);
  for (const auto& c : original.components()) {
    const TypeInfo& type = c->typeInfo();
    if (!type.copy) {
      log.write("error: component " + type.name + " cannot be copied; left out of the copy of " +
                original.name);
      continue;
    }
    Component& added = copy.attach(type.copy(*c));
    map.components.emplace_back(c.get(), &added);
  }
  for (GameObject* child : original.children()) copyTree(*child, scene, &copy, map, log);
}
}  // namespace

GameObject& Engine::instantiate(const GameObject& original, const Vec3& position,
                                const Quat& rotation, GameObject* parent) {
  Batch batch(*this);
  TemplateMap map;
  Scene& scene = parent != nullptr ? parent->scene() : *activeScene_;
  copyTree(original, scene, parent, map, *log_);
  GameObject& root = *map.objects.front().second;
  for (const auto& [from, to] : map.components)
    for (const FieldInfo& field : to->typeInfo().fields) field.remap(*to, map);
  if (parent != nullptr) {
    root.transform().localPosition = position;
    root.transform().localRotation = rotation;
  } else {
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
  }
  return root;
}

GameObject& Engine::instantiate(const std::function<void(GameObject&)>& build, std::string name,
                                GameObject* parent) {
  Batch batch(*this);
  Scene& scene = parent != nullptr ? parent->scene() : *activeScene_;
  GameObject& object = scene.createObject(std::move(name), parent);
  if (build) build(object);
  return object;
}

void Engine::destroy(GameObject& object) {
  if (object.released_) return;
  destroyQueue_.push_back(object.handle());
}

void Engine::destroy(Component& component) {
  if (component.released_) return;
  destroyComponentQueue_.push_back(component.handle());
}

namespace {
// The object and its descendants, parents first.
std::vector<GameObject*> treeOf(GameObject& root) {
  std::vector<GameObject*> tree{&root};
  for (std::size_t i = 0; i < tree.size(); ++i)
    for (GameObject* child : tree[i]->children()) tree.push_back(child);
  return tree;
}
constexpr int kMaxDestroyRounds = 8;
}  // namespace

// Frame step 7. Hooks run here may ask for more destruction: that goes in the same step, for a
// few rounds, then waits for the next frame.
void Engine::destroyQueued() {
  std::vector<Handle<Component>> components;
  std::vector<Handle<GameObject>> objects;
  for (int round = 0; round < kMaxDestroyRounds; ++round) {
    if (destroyComponentQueue_.empty() && destroyQueue_.empty()) break;
    components.swap(destroyComponentQueue_);
    objects.swap(destroyQueue_);
    for (const Handle<Component>& h : components) {
      Component* c = h.get();
      if (c == nullptr || c->released_) continue;
      stopSequencesOf(*c);
      disableNow(*c);
      if (c->created_) guarded(*c, "onDestroy", [c] { c->onDestroy(); });
      releaseComponent(*c);
    }
    for (const Handle<GameObject>& h : objects)
      if (GameObject* o = h.get(); o != nullptr && !o->released_) destroyNow(*o);
    components.clear();
    objects.clear();
  }
  freeReleased();
}

// Runs the leaving hooks of the tree and releases it; the memory goes in freeReleased(). Hooks
// may add components or children to the dying tree, so each pass walks it afresh, by index.
void Engine::destroyNow(GameObject& object) {
  for (GameObject* o : treeOf(object))
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component& c = *o->components_[i];
      if (c.released_) continue;
      stopSequencesOf(c);
      disableNow(c);
    }
  for (GameObject* o : treeOf(object))
    for (std::size_t i = 0; i < o->components_.size(); ++i) {
      Component* c = o->components_[i].get();
      if (c->released_) continue;
      disableNow(*c);  // a latecomer from an onDisable above
      if (c->created_) guarded(*c, "onDestroy", [c] { c->onDestroy(); });
      releaseComponent(*c);
    }
  // Whatever the onDestroy hooks added goes without hooks (they could add more).
  for (GameObject* o : treeOf(object)) {
    for (const auto& c : o->components_)
      if (!c->released_) releaseComponent(*c);
    o->released_ = true;
    HandleTable::instance().remove(o->handle_);
  }
  if (GameObject* parent = object.parent()) std::erase(parent->children_, &object);
  object.parent_ = nullptr;
  freePending_ = true;
}

void Engine::releaseComponent(Component& component) {
  component.released_ = true;
  component.refreshRunnable();
  stopSequencesOf(component);
  cancelInvoke(component, {});
  HandleTable::instance().remove(component.handle_);
  freePending_ = true;
}

// Frees what was released, once no walk holds a pointer to it.
void Engine::freeReleased() {
  if (!freePending_) return;
  freePending_ = false;
  compact();
  for (Scene* scene : {activeScene_.get(), persistentScene_.get()}) {
    for (const auto& o : scene->objects_)
      if (!o->released_) std::erase_if(o->components_, [](const auto& c) { return c->released_; });
    scene->removeDestroyed();
  }
}

// Drops released components from the lists; runs before their memory is freed and never
// while a frame walks them.
void Engine::compact() {
  const auto gone = [](const Component* c) { return c->released_; };
  std::erase_if(components_, gone);
  std::erase_if(updaters_, gone);
  std::erase_if(lateUpdaters_, gone);
}

// ---------------------------------------------------------------------------------------------
// Hooks

namespace {
// The message of the exception being handled.
std::string failureText() {
  try {
    throw;
  } catch (const std::exception& e) {
    return e.what();
  } catch (...) {
    return "unknown failure";
  }
}
}  // namespace

void Engine::logFailure(const Component& component, const char* hook) {
  log_->write("error: " + component.typeInfo().name + "." + hook + " on " +
              component.gameObject().name + ": " + failureText());
}

void Engine::disableNow(Component& c) {
  if (!c.enableCalled_) return;
  c.enableCalled_ = false;
  guarded(c, "onDisable", [&c] { c.onDisable(); });
}

void Engine::registerComponent(Component& component) {
  component.handle_ = HandleTable::instance().add(&component, HandleKind::Component);
  components_.push_back(&component);
  updaters_.push_back(&component);
  lateUpdaters_.push_back(&component);
  if (building()) return;
  if (component.object_->activeInHierarchy()) activate(component);
}

void Engine::flushBatch(std::size_t firstComponent) {
  for (std::size_t i = firstComponent; i < components_.size(); ++i) {
    Component* c = components_[i];
    if (c != nullptr && !c->created_ && c->object_->activeInHierarchy()) activate(*c);
  }
}

void Engine::activate(Component& c) {
  if (c.released_) return;
  if (!c.created_) {
    if (building()) return;  // the batch gives it its hooks
    c.created_ = true;
    guarded(c, "onCreate", [&c] { c.onCreate(); });
  }
  if (c.enabled_ && !c.enableCalled_ && c.object_->activeInHierarchy()) {
    c.enableCalled_ = true;
    guarded(c, "onEnable", [&c] { c.onEnable(); });
  }
  if (c.enabled_ && !c.started_) requestStart(c);
  c.refreshRunnable();
}

void Engine::deactivate(Component& c, bool stopSequences) {
  if (stopSequences) stopSequencesOf(c);
  disableNow(c);
  c.refreshRunnable();
}

void Engine::componentEnabledChanged(Component& c) {
  if (c.released_ || !c.object_->activeInHierarchy()) {
    c.refreshRunnable();
    return;
  }
  if (c.enabled_)
    activate(c);
  else
    deactivate(c, false);  // a disabled component's sequences go on
}

void Engine::requestStart(Component& c) {
  if (c.pendingStart_) return;
  c.pendingStart_ = true;
  pendingStarts_.push_back(c.handle_);
}

void Engine::runPendingStarts() {
  // onStart may create components whose own onStart then runs in this same step.
  for (std::size_t i = 0; i < pendingStarts_.size(); ++i) {
    auto* c = static_cast<Component*>(
        HandleTable::instance().get(pendingStarts_[i], HandleKind::Component));
    if (c == nullptr) continue;
    c->pendingStart_ = false;
    if (c->started_ || !c->isActiveAndEnabled()) continue;  // asks again when enabled
    c->started_ = true;
    guarded(*c, "onStart", [c] { c->onStart(); });
    c->refreshRunnable();
  }
  pendingStarts_.clear();
}

// ---------------------------------------------------------------------------------------------
// The frame

void Engine::frame(float seconds) {
  inFrame_ = true;

  // 1. Time.
  const float length = std::clamp(seconds, 0.0f, maximumDeltaTime);
  time_.unscaledDeltaTime = length;
  time_.deltaTime = length * time_.timeScale;
  time_.time += time_.deltaTime;
  time_.unscaledTime += length;
  time_.frameCount += 1;
  input_.beginFrame();

  // 2. Pending starts.
  runPendingStarts();

  // 3. Physics.
  if (time_.timeScale > 0.0f) {
    physicsAccumulator_ += time_.deltaTime;
    const double step = time_.fixedDeltaTime;
    int steps = 0;
    while (physicsAccumulator_ + kDueEpsilon >= step && steps < kMaxPhysicsStepsPerFrame) {
      physicsAccumulator_ -= step;
      ++steps;
      if (physicsStep_) physicsStep_(time_.fixedDeltaTime);
    }
    if (steps == kMaxPhysicsStepsPerFrame) physicsAccumulator_ = 0.0;
  }

  // 4. Updates.
  updateWalk();

  // 5. Sequences, then delayed calls.
  runSequences();
  runDelayedCalls();

  // 6. Late updates, drawing.
  lateUpdateWalk();
  if (render_) render_();

  // 7. Destruction, then a requested load.
  destroyQueued();
  inFrame_ = false;
  if (requestedAdHoc_) {
    std::string name = std::move(requestedName_);
    const std::function<void(Scene&)> build = std::move(requestedBuild_);
    requestedAdHoc_ = false;
    requestedBuild_ = {};
    loadSceneNow(std::move(name), build);
  } else if (requestedScene_ >= 0) {
    const int index = requestedScene_;
    requestedScene_ = -1;
    loadSceneNow(index);
  }
}

// Components created during a walk join in the next frame: the walk stops at the count it
// started with, and a new component is not runnable before its onStart anyway. Nothing is
// freed during a frame (that waits for step 7), and the lists only grow during the walk; those
// found not to override the hook (the empty default clears the flag) leave after it.
void Engine::updateWalk() {
  const std::size_t count = updaters_.size();
  bool prune = false;
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = updaters_[i];
    if (!c->runnable_) continue;
    try {
      c->onUpdate();
    } catch (...) {
      logFailure(*c, "onUpdate");
    }
    prune = prune || !c->overridesUpdate_;
  }
  if (prune) std::erase_if(updaters_, [](const Component* c) { return !c->overridesUpdate_; });
}

void Engine::lateUpdateWalk() {
  const std::size_t count = lateUpdaters_.size();
  bool prune = false;
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = lateUpdaters_[i];
    if (!c->runnable_) continue;
    try {
      c->onLateUpdate();
    } catch (...) {
      logFailure(*c, "onLateUpdate");
    }
    prune = prune || !c->overridesLateUpdate_;
  }
  if (prune)
    std::erase_if(lateUpdaters_, [](const Component* c) { return !c->overridesLateUpdate_; });
}

// ---------------------------------------------------------------------------------------------
// Sequences

namespace {
Component* componentAt(HandleTable::Id id) {
  return static_cast<Component*>(HandleTable::instance().get(id, HandleKind::Component));
}
std::string ownerText(HandleTable::Id id) {
  const Component* owner = componentAt(id);
  return owner ? owner->typeInfo().name + " on " + owner->gameObject().name
               : std::string("a destroyed component");
}
}  // namespace

SequenceId Engine::startSequence(Component& owner, Sequence sequence) {
  Sequence::Handle handle = sequence.release();
  if (!handle) return 0;
  if (owner.released_ || !owner.object_->activeInHierarchy()) {
    // Like the hooks: an inactive object runs no sequences.
    handle.destroy();
    log_->write("error: sequence of " + owner.typeInfo().name + " not started: " +
                owner.gameObject().name + (owner.released_ ? " is destroyed" : " is inactive"));
    return 0;
  }
  handle.promise().engine = this;
  auto entry = std::make_unique<RunningSequence>();
  entry->id = nextSequenceId_++;
  entry->owner = owner.handle_;
  entry->handle = handle;
  RunningSequence& ref = *entry;
  sequences_.push_back(std::move(entry));
  ++owner.sequenceCount_;
  const SequenceId id = ref.id;
  resume(ref);  // up to the first wait, in this call
  return id;
}

void Engine::resume(RunningSequence& s) {
  s.executing = true;
  ++sequenceDepth_;
  s.handle.resume();
  --sequenceDepth_;
  s.executing = false;
  if (s.handle.done()) {
    if (auto failure = s.handle.promise().failure) {
      try {
        std::rethrow_exception(failure);
      } catch (...) {
        log_->write("error: sequence of " + ownerText(s.owner) + " failed: " + failureText());
      }
    }
    finish(s);
  } else if (s.cancelled) {
    finish(s);
  }
}

void Engine::finish(RunningSequence& s) {
  if (s.handle) s.handle.destroy();
  s.handle = {};
  if (s.dead) return;
  s.dead = true;
  if (Component* owner = componentAt(s.owner)) --owner->sequenceCount_;
}

void Engine::stopSequence(SequenceId id) {
  for (auto& s : sequences_) {
    if (s->id != id || s->dead) continue;
    s->cancelled = true;
    if (!s->executing) finish(*s);  // a running one ends when it next suspends
  }
}

void Engine::stopSequencesOf(const Component& owner) {
  if (owner.sequenceCount_ == 0) return;
  for (auto& s : sequences_) {
    if (s->dead || !(s->owner == owner.handle_)) continue;
    s->cancelled = true;
    if (!s->executing) finish(*s);
  }
}

std::size_t Engine::runningSequenceCount() const {
  return static_cast<std::size_t>(
      std::count_if(sequences_.begin(), sequences_.end(), [](const auto& s) { return !s->dead; }));
}

void Engine::runSequences() {
  const std::size_t count = sequences_.size();
  for (std::size_t i = 0; i < count; ++i) {
    RunningSequence& s = *sequences_[i];
    if (s.dead || s.cancelled || s.executing) continue;
    if (s.handle.promise().due()) resume(s);
  }
  if (sequenceDepth_ == 0) std::erase_if(sequences_, [](const auto& s) { return s->dead; });
}

// ---------------------------------------------------------------------------------------------
// Delayed calls

void Engine::invoke(Component& target, std::string_view operation, float delay) {
  if (target.typeInfo().findOperation(operation) == nullptr) {
    log_->write("error: " + target.typeInfo().name + " has no operation \"" +
                std::string(operation) + "\" to call later");
    return;
  }
  delayedCalls_.push_back(
      DelayedCall{target.handle_, std::string(operation), time_.time + delay, time_.frameCount});
  ++target.invokeCount_;
}

void Engine::cancelInvoke(const Component& target, std::string_view operation) {
  if (target.invokeCount_ == 0) return;
  for (auto& call : delayedCalls_)
    if (!call.done && call.target == target.handle_ &&
        (operation.empty() || call.operation == operation)) {
      call.done = true;
      --target.invokeCount_;
    }
}

bool Engine::isInvoking(const Component& target, std::string_view operation) const {
  if (target.invokeCount_ == 0) return false;
  return std::any_of(delayedCalls_.begin(), delayedCalls_.end(), [&](const DelayedCall& call) {
    return !call.done && call.target == target.handle_ &&
           (operation.empty() || call.operation == operation);
  });
}

void Engine::runDelayedCalls() {
  const std::size_t count = delayedCalls_.size();
  for (std::size_t i = 0; i < count; ++i) {
    if (delayedCalls_[i].done || delayedCalls_[i].frame >= time_.frameCount ||
        time_.time + kDueEpsilon < delayedCalls_[i].due)
      continue;
    delayedCalls_[i].done = true;
    // The call may schedule more calls (the vector may grow): copy what we need first.
    const HandleTable::Id target = delayedCalls_[i].target;
    const std::string operation = delayedCalls_[i].operation;
    Component* c = componentAt(target);
    if (c == nullptr) continue;
    --c->invokeCount_;
    const OperationInfo* op = c->typeInfo().findOperation(operation);
    if (op == nullptr) continue;
    guarded(*c, operation.c_str(), [c, op] { op->call(*c, {}); });
  }
  std::erase_if(delayedCalls_, [](const DelayedCall& call) { return call.done; });
}

}  // namespace vondra::platform
