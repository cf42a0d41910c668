#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/core/action_ledger.h"
#include "platform/core/component.h"
#include "platform/core/debug_log.h"
#include "platform/core/game_object.h"
#include "platform/core/input.h"
#include "platform/core/math.h"
#include "platform/core/moved_objects.h"
#include "platform/core/scene.h"
#include "platform/core/sequence.h"
#include "platform/core/time.h"

namespace vondra::platform {

class Settings;

// One entry of the build list: a scene's name and the function that fills it.
struct SceneEntry {
  std::string name;
  std::function<void(Scene&)> build;
};

// The frame loop and everything that lives across scenes: time, the loaded scene and the
// persistent one, timed sequences, delayed calls and the services (store, device, ...).
//
// One frame (frame()):
//   1. time advances;
//   2. pending onStart calls run;
//   3. fixed physics steps (none while the time scale is 0);
//   4. onUpdate of every enabled component on an active object, in creation order;
//   5. due timed sequences resume, then due delayed calls run;
//   6. onLateUpdate, then the render callback;
//   7. deferred destruction, then a requested scene load takes effect.
class Engine {
 public:
  explicit Engine(DebugLog& log);
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  ~Engine();

  DebugLog& log() const { return *log_; }
  Time& time() { return time_; }
  const Time& time() const { return time_; }
  Input& input() { return input_; }
  const Input& input() const { return input_; }
  // The objects moved since the physics last looked.
  MovedObjects& movedObjects() { return moved_; }
  // Told of every change that could change what a search by tag finds.
  void noteObjectsChanged() { ++objectsChanges_; }

  // The store every component reads; the owner of the engine provides it.
  void setSettings(Settings* settings);
  Settings& settings() const;
  bool hasSettings() const { return settings_ != nullptr; }

  // Services by type: created on first use when default-constructible, else provided.
  template <class T>
  T& service() {
    auto it = services_.find(std::type_index(typeid(T)));
    if (it != services_.end()) return *static_cast<T*>(it->second.get());
    if constexpr (std::is_default_constructible_v<T>) {
      auto created = std::make_shared<T>();
      T& ref = *created;
      services_[std::type_index(typeid(T))] = std::move(created);
      return ref;
    } else {
      throw std::logic_error("engine has no service of the asked type");
    }
  }
  template <class T>
  void provide(std::shared_ptr<T> service) {
    services_[std::type_index(typeid(T))] = std::move(service);
  }
  template <class T>
  bool hasService() const {
    return services_.count(std::type_index(typeid(T))) > 0;
  }

  // Build list.
  void setBuildList(std::vector<SceneEntry> scenes) { buildList_ = std::move(scenes); }
  const std::vector<SceneEntry>& buildList() const { return buildList_; }
  int sceneIndex(std::string_view name) const;  // -1 if not in the build list

  // Requests a load that takes effect at the end of the frame. An unknown scene is logged and
  // ignored.
  void loadScene(std::string_view name);
  void loadScene(int buildIndex);
  // Loads at once (before the first frame, or from a test between frames). Asked for while a
  // frame runs, it waits for the end of the frame like loadScene: the frame's walks must not
  // lose the scene under them.
  void loadSceneNow(int buildIndex);
  // Loads a scene from an ad-hoc builder (tests).
  void loadSceneNow(std::string name, const std::function<void(Scene&)>& build);
  bool loadPending() const { return requestedScene_ >= 0 || requestedAdHoc_; }

  Scene& activeScene() const { return *activeScene_; }
  Scene& persistentScene() const { return *persistentScene_; }
  // Moves a root object (or the root above it) to the persistent scene.
  void dontDestroyOnLoad(GameObject& object);

  // Lookups over the loaded and the persistent scene; active objects only.
  GameObject* find(std::string_view name) const;
  // Remembered per tag until an object is made, freed, moved between scenes, switched on or off
  // or retagged: an arrow that asks every frame pays one search a change.
  GameObject* findWithTag(std::string_view tag) const;
  std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
  template <class T>
  T* findObjectOfType() const {
    for (T* t : componentsOf<T>())
      if (!t->released_ && t->object_->activeInHierarchy()) return t;
    return nullptr;
  }
  // Every component, in creation order. One released in this frame's step 7 is listed (as
  // released) until that step frees it.
  const std::vector<Component*>& components() const { return components_; }
  // The components of type T (or derived from it), listed as components() lists them. Kept up
  // to date from the first call on, so the renderer and the mixer, which look for their kinds
  // every frame, do not test every component of a city each time.
  template <class T>
  const std::vector<T*>& componentsOf() const {
    static_assert(std::is_base_of_v<Component, T>);
    auto& slot = typedLists_[std::type_index(typeid(T))];
    if (!slot) {
      auto list = std::make_unique<TypedList<T>>();
      for (Component* c : components_) list->add(c);
      slot = std::move(list);
    }
    return static_cast<const TypedList<T>&>(*slot).items;
  }

  // Copies a template tree into the loaded scene (or under `parent`). The copy's references to
  // objects inside the template point at their copies.
  GameObject& instantiate(const GameObject& original, const Vec3& position, const Quat& rotation,
                          GameObject* parent = nullptr);
  // Builds a new object with `build` and gives its components their hooks when done.
  GameObject& instantiate(const std::function<void(GameObject&)>& build, std::string name,
                          GameObject* parent = nullptr);
  // Destruction happens at the end of the frame.
  void destroy(GameObject& object);
  void destroy(Component& component);

  // One frame of `seconds` real time.
  void frame(float seconds);
  void setPhysicsStep(std::function<void(float)> step) { physicsStep_ = std::move(step); }
  void setRenderCallback(std::function<void()> render) { render_ = std::move(render); }
  // True when the frames are drawn (the window says so); headless runs draw nothing, so what
  // only serves the picture can skip its work.
  bool drawsFrames() const { return drawsFrames_; }
  void setDrawsFrames(bool draws) { drawsFrames_ = draws; }
  float maximumDeltaTime = 0.25f;

  // Timed sequences and delayed calls (Component forwards here).
  SequenceId startSequence(Component& owner, Sequence sequence);
  void stopSequence(SequenceId id);
  void stopSequencesOf(const Component& owner);
  std::size_t runningSequenceCount() const;
  void invoke(Component& target, std::string_view operation, float delay);
  void cancelInvoke(const Component& target, std::string_view operation);
  bool isInvoking(const Component& target, std::string_view operation) const;

  // One call into the game (a hook, a contact, a press, a delayed call, a step of a sequence)
  // while it lasts: the store checks that what it writes is saved in one commit (see
  // Settings::beginAction). `what` names the call in the store's log line ("onUpdate",
  // "press"); `component` is whose it is, or null.
  // Every hook of every frame is one, so it opens and closes the store's ledger inline; only an
  // action that split calls into the store.
  class Action {
   public:
    // `ownAction`: an action of its own even inside another (see guardedEvent).
    Action(const Engine& engine, const Component* component, const char* what,
           bool ownAction = false)
        : ledger_(engine.closing_ ? nullptr : engine.actions_), component_(component), what_(what) {
      if (ledger_ != nullptr) ledger_->begin(ownAction);
    }
    ~Action() {
      if (ledger_ != nullptr && ledger_->end()) reportSplit();
    }
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;

   private:
    [[gnu::cold]] void reportSplit();

    ActionLedger* ledger_;
    const Component* component_;
    const char* what_;
  };

  // Runs a hook as one action, logging (not propagating) what it throws, so one failing
  // component does not take the game down.
  template <class Call>
  void guarded(const Component& component, const char* hook, Call&& call) {
    Action action(*this, &component, hook);
    try {
      call();
    } catch (...) {
      logFailure(component, hook);
    }
  }
  // The same for one of several events a component hands on in one call (the ad events the
  // main loop drains in one update): each is a player action of its own.
  template <class Call>
  void guardedEvent(const Component& component, const char* what, Call&& call) {
    Action action(*this, &component, what, true);
    try {
      call();
    } catch (...) {
      logFailure(component, what);
    }
  }
  // How many components the onUpdate / onLateUpdate walks visit (released ones included until
  // step 7 frees them).
  std::size_t updateWalkLength() const { return updaters_.size(); }
  std::size_t lateUpdateWalkLength() const { return lateUpdaters_.size(); }

  // Engine internals used by GameObject and Component.
  void registerComponent(Component& component);
  void activate(Component& component);
  void deactivate(Component& component, bool stopSequences);
  void componentEnabledChanged(Component& component);
  bool building() const { return buildDepth_ > 0; }

 private:
  // A due time this close counts as reached: sums of frame lengths drift.
  static constexpr double kDueEpsilon = 1e-6;

  struct RunningSequence {
    SequenceId id = 0;
    HandleTable::Id owner{};
    Sequence::Handle handle;
    bool executing = false;
    bool cancelled = false;
    bool dead = false;
  };
  struct DelayedCall {
    HandleTable::Id target{};
    std::string operation;
    double due = 0.0;
    std::int64_t frame = 0;
    bool done = false;
  };

  // Adds hooks for the components created since `firstComponent`, once a batch is built.
  class Batch;
  void flushBatch(std::size_t firstComponent);
  // Writes the exception being handled as one log line.
  void logFailure(const Component& component, const char* hook);
  // onDisable, if the component got onEnable without one since.
  void disableNow(Component& component);
  void requestStart(Component& component);
  void runPendingStarts();
  void runSequences();
  void runDelayedCalls();
  void resume(RunningSequence& sequence);
  void finish(RunningSequence& sequence);
  void destroyQueued();
  void destroyNow(GameObject& object);
  void releaseComponent(Component& component);
  void freeReleased();
  void unloadScene(Scene& scene);
  void buildScene(std::string name, int buildIndex, const std::function<void(Scene&)>& build);
  void compact();
  // Runs `Hook` on the runnable ones of `walkers` (updaters_ or lateUpdaters_); `Overrides` is
  // the flag its empty default clears, `name` the hook's name in a failure.
  template <void (Component::*Hook)(), bool Component::*Overrides>
  void walk(std::vector<Component*>& walkers, const char* name);
  // The component behind a handle id, or null once it is gone.
  static Component* componentAt(HandleTable::Id id);
  void searchObjects(const std::function<bool(GameObject&)>& visit) const;

  // A list behind componentsOf<T>(): told of each new component and each compaction.
  struct TypedListBase {
    virtual ~TypedListBase() = default;
    virtual void add(Component* component) = 0;
    virtual void dropReleased() = 0;
  };
  template <class T>
  struct TypedList final : TypedListBase {
    std::vector<T*> items;
    void add(Component* component) override {
      if (auto* t = dynamic_cast<T*>(component)) items.push_back(t);
    }
    void dropReleased() override {
      std::erase_if(items, [](const T* t) { return t->released_; });
    }
  };

  DebugLog* log_;
  Settings* settings_ = nullptr;
  ActionLedger* actions_ = nullptr;  // the store's running actions
  Time time_;
  Input input_;
  MovedObjects moved_;
  std::uint64_t objectsChanges_ = 0;
  struct TagHit {
    std::uint64_t changes = 0;
    GameObject* object = nullptr;
  };
  mutable std::map<std::string, TagHit, std::less<>>
      tagHits_;  // before the scenes: their objects leave it as they are freed
  std::unordered_map<std::type_index, std::shared_ptr<void>> services_;
  std::vector<SceneEntry> buildList_;
  std::unique_ptr<Scene> persistentScene_;
  std::unique_ptr<Scene> activeScene_;
  int requestedScene_ = -1;
  bool requestedAdHoc_ = false;  // loadSceneNow with a builder, asked for during a frame
  std::string requestedName_;
  std::function<void(Scene&)> requestedBuild_;
  bool inFrame_ = false;
  // Set while the engine takes its scenes down: the store it was given may already be gone (its
  // owner may have destroyed it first), so the last hooks are no actions for it.
  bool closing_ = false;
  bool freePending_ = false;  // released components or objects wait for freeReleased()
  std::vector<Component*> components_;
  mutable std::unordered_map<std::type_index, std::unique_ptr<TypedListBase>> typedLists_;
  // The components whose type overrides onUpdate / onLateUpdate (or has not yet shown it does
  // not), in creation order: the walks never see the many that never update.
  std::vector<Component*> updaters_;
  std::vector<Component*> lateUpdaters_;
  std::vector<HandleTable::Id> pendingStarts_;
  std::vector<std::unique_ptr<RunningSequence>> sequences_;
  std::vector<DelayedCall> delayedCalls_;
  std::vector<Handle<GameObject>> destroyQueue_;
  std::vector<Handle<Component>> destroyComponentQueue_;
  SequenceId nextSequenceId_ = 1;
  int buildDepth_ = 0;
  int sequenceDepth_ = 0;
  double physicsAccumulator_ = 0.0;
  std::function<void(float)> physicsStep_;
  std::function<void()> render_;
  bool drawsFrames_ = false;
};

}  // namespace vondra::platform
