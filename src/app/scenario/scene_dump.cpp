/*
 * Writes a plain-text picture of a running session: the active scene, the persistent scene, the
 * settings and the end of the log, in that order. Both scenes go through `dumpScene`, which starts
 * `dumpObject` at the roots; that function recurses, so children follow directly under their
 * parent. It only reads the session, and flushes the stream at the end.
 */
#include "app/scenario/scene_dump.h"

#include <string>

#include "app/game_session.h"
#include "app/scenario/values.h"
#include "platform/core/engine.h"
#include "platform/store/settings.h"

namespace vondra::app::scenario {

using platform::GameObject;

namespace {

constexpr std::size_t kLogTail = 20;

void dumpObject(const GameObject& object, int depth, std::ostream& out) {
  // Roots get 2 spaces and each level adds 2, so depth 2 is indented by 6.
  out << std::string(static_cast<std::size_t>(depth) * 2 + 2, ' ') << object.name;
  // Reflects the object's own flag; an inactive parent is not passed down to the lines of its
  // children.
  if (!object.activeSelf()) out << " (inactive)";
  if (object.tag != "Untagged") out << " tag:" << object.tag;
  out << " [";
  bool first = true;
  for (const auto& c : object.components()) {
    out << (first ? "" : " ") << c->typeInfo().name;
    if (!c->enabled()) out << "(disabled)";
    first = false;
  }
  out << "]\n";
  for (const GameObject* child : object.children()) dumpObject(*child, depth + 1, out);
}

void dumpScene(const platform::Scene& scene, std::ostream& out) {
  const auto roots = scene.roots();
  if (roots.empty()) out << "  (no objects)\n";
  for (const GameObject* root : roots) dumpObject(*root, 0, out);
}

}  // namespace

void dumpSession(GameSession& session, std::ostream& out) {
  platform::Engine& engine = session.engine();
  const platform::Time& time = engine.time();
  out << "scene " << inQuotes(engine.activeScene().name()) << " (build index "
      << engine.activeScene().buildIndex() << "), frame " << time.frameCount << ", time "
      << formatNumber(time.time) << " s, timescale " << formatNumber(time.timeScale) << "\n";
  dumpScene(engine.activeScene(), out);
  out << "persistent objects:\n";
  dumpScene(engine.persistentScene(), out);

  out << "stored settings:\n";
  const auto entries = session.settings().dump();
  if (entries.empty()) out << "  (none)\n";
  for (const auto& [key, value] : entries) out << "  " << key << " = " << inQuotes(value) << "\n";

  const std::vector<std::string> lines = session.log().lines();
  // The sizes are unsigned, so the comparison keeps a short log from wrapping around: 50 lines
  // start at index 30, 5 lines at 0.
  const std::size_t first = lines.size() > kLogTail ? lines.size() - kLogTail : 0;
  out << "log (last " << lines.size() - first << " of " << lines.size() << " lines):\n";
  for (std::size_t i = first; i < lines.size(); ++i) out << "  " << lines[i] << "\n";
  out.flush();
}

}  // namespace vondra::app::scenario
