/*
 * Builds the expect steps that inspect objects and their components: enabled and interactable
 * flags, bodies, positions, distances, speeds and named fields. Arguments are checked for form
 * first, without touching the scene; the step's function then parses them again, looks up the
 * object or component and compares. A failed lookup leaves a null pointer and a filled Outcome,
 * which the step returns unchanged. Component steps go through componentOnly or scalarField in
 * both phases, so the check and the run accept the same text.
 */
#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "app/game_session.h"
#include "app/scenario/command.h"
#include "app/scenario/expect_support.h"
#include "app/scenario/object_reference.h"
#include "app/scenario/values.h"
#include "platform/core/engine.h"
#include "platform/physics/rigidbody.h"
#include "platform/ui/button.h"

namespace vondra::app::scenario {

using platform::GameObject;
using platform::Vec3;

namespace {

// Used when the script gives no TOL; in metres, as the mismatch text says.
constexpr double kPositionTolerance = 0.01;
// Scalar fields are floats: a value written from a script's decimal may be off in the last bits.
constexpr double kScalarTolerance = 1e-4;

// Writes the axes in the order the command takes them, so an actual position compares easily with
// the script line.
std::string positionText(const Vec3& p) {
  return formatNumber(p.x) + " " + formatNumber(p.y) + " " + formatNumber(p.z);
}

// The body that moves the object: its own or a parent's.
platform::Rigidbody* bodyOn(ScenarioContext& c, const std::string& reference, Outcome& failure) {
  // Two things can go wrong, and both fill failure: objectOn does so for a missing object, the
  // code below for a missing body.
  GameObject* object = objectOn(c, reference, failure);
  if (object == nullptr) return nullptr;
  auto* body = object->getComponentInParent<platform::Rigidbody>();
  if (body == nullptr)
    failure = Outcome::mismatch("no Rigidbody on \"" + reference + "\" or its parents");
  return body;
}

std::optional<ComponentReference> componentOnly(const std::string& text) {
  auto ref = parseComponentReference(text);
  // "Door" and "Door#2" pass, "Door.open" does not. The index needs no test, because the parser
  // reads one only after a member.
  if (!ref || ref->member) return std::nullopt;
  return ref;
}

std::optional<ComponentReference> scalarField(const std::string& text) {
  auto ref = parseComponentReference(text);
  // "Door.speed" and "Door#1.speed" pass; "Door" lacks a field, and "Door.items[0]" names a list
  // entry, not a single value.
  if (!ref || !ref->member || ref->index) return std::nullopt;
  return ref;
}

Command enabled() {
  return {"expect enabled",
          "expect enabled Component|Component#k true|false",
          2,
          2,
          true,
          [](const Arguments& a) -> std::string {
            if (!componentOnly(a[0])) return "\"" + a[0] + "\" is not Component or Component#k";
            // checkBool looks at the last argument, here a[1], so together the two tests cover
            // both arguments.
            return checkBool(a);
          },
          [](ScenarioContext& c, const Arguments& a) {
            const ComponentReference ref = *componentOnly(a[0]);
            // Without #k the lookup accepts only a component on an active object; to test one on
            // an inactive object the script must give its ordinal.
            const ComponentLookup found = findComponent(c.session.engine(), ref.type, ref.ordinal);
            if (found.component == nullptr) return Outcome::mismatch(found.problem);
            const bool actual = found.component->enabled();
            if (actual == *parseBool(a[1])) return Outcome::pass();
            // Names the object, since a bare component type does not tell the reader which
            // instance was picked.
            return Outcome::mismatch(std::string("enabled ") + boolText(actual) + " (on \"" +
                                     found.component->gameObject().name + "\")");
          }};
}

Command kinematic() {
  return {"expect kinematic",
          "expect kinematic OBJ true|false",
          2,
          2,
          true,
          checkBool,
          [](ScenarioContext& c, const Arguments& a) {
            Outcome failure;
            // The body may sit on a parent, so a child part of a moving object can be named as
            // well.
            platform::Rigidbody* body = bodyOn(c, a[0], failure);
            if (body == nullptr) return failure;
            if (body->isKinematic == *parseBool(a[1])) return Outcome::pass();
            return Outcome::mismatch(std::string("kinematic ") + boolText(body->isKinematic));
          }};
}

Command position() {
  return {"expect position",
          "expect position OBJ X Y Z [TOL]",
          4,
          5,
          true,
          [](const Arguments& a) -> std::string {
            // Starts after the object reference and includes TOL if given. It must run before the
            // next line, which dereferences the parsed tolerance.
            if (std::string why = checkNumbers(a, 1); !why.empty()) return why;
            // A distance is never below zero, so a negative tolerance could not be met.
            if (a.size() > 4 && *parseNumber(a[4]) < 0.0)
              return "\"" + a[4] + "\" is not a tolerance in metres";
            return "";
          },
          [](ScenarioContext& c, const Arguments& a) {
            Outcome failure;
            GameObject* object = objectOn(c, a[0], failure);
            if (object == nullptr) return failure;
            const Vec3 wanted{*parseNumber(a[1]), *parseNumber(a[2]), *parseNumber(a[3])};
            const double tolerance = a.size() > 4 ? *parseNumber(a[4]) : kPositionTolerance;
            const Vec3 actual = object->transform().position();
            // Straight-line distance, not a limit per axis: being 0.008 off on all three axes
            // gives about 0.0139, which fails the default 0.01.
            const double off = glm::length(actual - wanted);
            if (off <= tolerance) return Outcome::pass();
            return Outcome::mismatch("position " + positionText(actual) + ", " + formatNumber(off) +
                                     " m away");
          }};
}

Command near() {
  return {"expect near",
          "expect near OBJ OBJ DIST",
          3,
          3,
          true,
          [](const Arguments& a) -> std::string {
            const auto d = parseNumber(a[2]);
            // Zero is allowed and asks for the two positions to coincide; a negative distance
            // could never be met.
            return d && *d >= 0.0 ? "" : "\"" + a[2] + "\" is not a distance in metres";
          },
          [](ScenarioContext& c, const Arguments& a) {
            Outcome failure;
            // The references are resolved in order, so if both are wrong the message is about the
            // first.
            GameObject* first = objectOn(c, a[0], failure);
            if (first == nullptr) return failure;
            GameObject* second = objectOn(c, a[1], failure);
            if (second == nullptr) return failure;
            // Measured between the two transform positions, so the size of the objects does not
            // count.
            const double apart =
                glm::length(first->transform().position() - second->transform().position());
            if (apart <= *parseNumber(a[2])) return Outcome::pass();
            return Outcome::mismatch(formatNumber(apart) + " m apart");
          }};
}

Command speed() {
  return {"expect speed",
          "expect speed OBJ MIN MAX",
          3,
          3,
          true,
          [](const Arguments& a) -> std::string {
            if (std::string why = checkNumbers(a, 1); !why.empty()) return why;
            // An empty range could never pass, so it is refused as a script mistake. Equal bounds
            // are allowed.
            if (*parseNumber(a[1]) > *parseNumber(a[2]))
              return "the least speed " + a[1] + " is above the most " + a[2];
            return "";
          },
          [](ScenarioContext& c, const Arguments& a) {
            Outcome failure;
            platform::Rigidbody* body = bodyOn(c, a[0], failure);
            if (body == nullptr) return failure;
            // The length of the velocity, so direction is ignored: (3, 0, 4) has speed 5.
            const double speed = glm::length(body->velocity);
            // Both bounds are included and there is no tolerance, so a MAX of 0 demands a velocity
            // of exactly zero.
            if (speed >= *parseNumber(a[1]) && speed <= *parseNumber(a[2])) return Outcome::pass();
            return Outcome::mismatch("speed " + formatNumber(speed) + " m/s");
          }};
}

std::string scalarValueText(const platform::ScalarFieldInfo& field, double value) {
  using Kind = platform::ScalarFieldInfo::Kind;
  if (field.kind == Kind::Bool) return boolText(value != 0.0);
  // Field values travel as doubles whatever their kind; rounding to a whole number prints an int
  // field without decimals.
  if (field.kind == Kind::Int) return std::to_string(std::llround(value));
  return formatNumber(value);
}

bool scalarMatches(const platform::ScalarFieldInfo& field, double actual, double wanted) {
  // Bools and ints must match exactly, so 2.5 never matches an int field.
  if (field.kind != platform::ScalarFieldInfo::Kind::Float) return actual == wanted;
  // The tolerance grows with the wanted value but never drops below 0.0001: for 2000 it is 0.2,
  // for 0.5 it stays 0.0001.
  return std::abs(actual - wanted) <= kScalarTolerance * std::max(1.0, std::abs(wanted));
}

Command value() {
  return {"expect value",
          "expect value Component.field V",
          2,
          2,
          true,
          [](const Arguments& a) -> std::string {
            if (!scalarField(a[0]))
              return "\"" + a[0] + "\" is not Component.field or Component#k.field";
            // Both forms are let through here, because the field's kind is known only once the
            // component has been found.
            if (!parseBool(a[1]) && !parseNumber(a[1]))
              return "\"" + a[1] + "\" is not a number, true or false";
            return "";
          },
          [](ScenarioContext& c, const Arguments& a) {
            const ComponentReference ref = *scalarField(a[0]);
            const ComponentLookup found = findComponent(c.session.engine(), ref.type, ref.ordinal);
            if (found.component == nullptr) return Outcome::mismatch(found.problem);
            const platform::TypeInfo& type = found.component->typeInfo();
            const platform::ScalarFieldInfo* field = type.findScalar(*ref.member);
            // Unlike a missing component, this is a failure and not a mismatch: the script names a
            // field the type does not list. The message gives the fields it does have.
            if (field == nullptr) {
              std::string known;
              for (const auto& f : type.scalars) known += (known.empty() ? "" : ", ") + f.name;
              return Outcome::failure(ref.type + " has no number field \"" + *ref.member + "\" (" +
                                      (known.empty() ? "it has none" : "it has " + known) + ")");
            }
            const bool isBool = field->kind == platform::ScalarFieldInfo::Kind::Bool;
            const auto wantedBool = parseBool(a[1]);
            // The script must use the field's own form: true or false for a bool, a number
            // otherwise. "true" for a float field ends here, as does 1 for a bool if it parses
            // only as a number.
            if (isBool != wantedBool.has_value())
              return Outcome::failure(a[0] + (isBool ? " is true or false" : " is a number") +
                                      ", not " + a[1]);
            // If wantedBool is empty, the argument check has already established that a[1] is a
            // number. Bools become 1 or 0 to be comparable with what get returns.
            const double wanted = wantedBool ? (*wantedBool ? 1.0 : 0.0) : *parseNumber(a[1]);
            const double actual = field->get(*found.component);
            if (scalarMatches(*field, actual, wanted)) return Outcome::pass();
            return Outcome::mismatch(a[0] + " " + scalarValueText(*field, actual));
          }};
}

Command interactable() {
  return {"expect interactable",
          "expect interactable OBJ true|false",
          2,
          2,
          true,
          checkBool,
          [](ScenarioContext& c, const Arguments& a) {
            Outcome failure;
            auto* button = componentOn<platform::Button>(c, a[0], "Button", failure);
            if (button == nullptr) return failure;
            // Reads the button's own flag; whether the object is active is not looked at, so a
            // button reached through an inactive parent can pass.
            if (button->interactable == *parseBool(a[1])) return Outcome::pass();
            return Outcome::mismatch(std::string("interactable ") + boolText(button->interactable));
          }};
}

}  // namespace

// As with the other list, a builder is reachable from outside only through its entry here.
std::vector<Command> expectObjectCommands() {
  return {enabled(), kinematic(), position(), near(), speed(), value(), interactable()};
}

}  // namespace vondra::app::scenario
