/*
 * Checks a whole script, then runs it line by line against the session until one fails. run first
 * resolves each line to a command with its arguments and keeps these as steps, so a mistake on the
 * last line is reported before any command has run. The second pass launches the game once a step
 * needs it. Both passes report through fail, which prints the line and returns the failing result
 * for the caller to pass on.
 */
#include "app/scenario/scenario_runner.h"

#include "app/game_session.h"
#include "app/scenario/command.h"
#include "platform/store/settings.h"

namespace vondra::app::scenario {

namespace {

// Why a line is not a command it can run, or "".
std::string checkLine(const ScriptLine& line, const Command*& command, Arguments& arguments) {
  std::size_t nameWords = 0;
  command = findCommand(line.words, &nameWords);
  if (command == nullptr) {
    const std::string& first = line.words.front();
    if ((first == "expect" || first == "set") && line.words.size() > 1)
      return "unknown " + std::string(first == "expect" ? "expectation" : "setting type") + " \"" +
             line.words[1] + "\"";
    return "unknown command \"" + first + "\"";
  }
  // The first `nameWords` words belong to the command's name: when that is 2, a line of 4 words
  // leaves 2 arguments.
  arguments.assign(line.words.begin() + static_cast<std::ptrdiff_t>(nameWords), line.words.end());
  if (arguments.size() < command->minArguments || arguments.size() > command->maxArguments)
    return "wrong number of arguments; the form is: " + command->usage;
  // The count is tested first, so a command's own check gets a number of arguments within its
  // limits.
  if (command->check) return command->check(arguments);
  return {};
}

}  // namespace

ScenarioRunner::ScenarioRunner(GameSession& session, std::ostream& out, std::ostream& err)
    : session_(session), out_(out), err_(err) {}

int ScenarioRunner::fail(int line, std::string_view text, std::string_view label,
                         std::string_view detail) {
  err_ << "line " << line << ": " << text << "\n  " << label << ": " << detail << std::endl;
  return kScenarioFailed;
}

int ScenarioRunner::runText(std::string_view text, std::string_view launchScene) {
  const ParsedScript parsed = parseScript(text);
  if (!parsed.ok()) return fail(parsed.errorLine, parsed.errorText, "error", parsed.error);
  return run(parsed.script, launchScene);
}

int ScenarioRunner::run(const Script& script, std::string_view launchScene) {
  struct Step {
    // Points into `script.lines`, which the caller keeps alive for the whole of run.
    const ScriptLine* line;
    const Command* command;
    Arguments arguments;
  };
  std::vector<Step> steps;
  for (const ScriptLine& line : script.lines) {
    Step step{&line, nullptr, {}};
    const std::string problem = checkLine(line, step.command, step.arguments);
    if (!problem.empty()) return fail(line.number, line.text, "error", problem);
    steps.push_back(std::move(step));
  }

  ScenarioContext context{session_, out_};
  for (const Step& step : steps) {
    // The launch comes before the split count is read, so only splits counted while the command
    // itself runs are held against its line.
    if (step.command->needsScene && !session_.launched()) {
      std::string error;
      if (!session_.launch(launchScene, &error))
        return fail(step.line->number, step.line->text, "error", error);
    }
    // A player action the game saved in more than one commit fails the line it happened in,
    // whatever the line expected: a crash there would have kept half of it.
    const int split = session_.settings().splitActions();
    const Outcome outcome = step.command->run(context, step.arguments);
    if (session_.settings().splitActions() != split)
      return fail(step.line->number, step.line->text, "error",
                  session_.settings().lastSplitAction());
    if (outcome.ok) continue;
    if (!outcome.found.empty())
      return fail(step.line->number, step.line->text, "found", outcome.found);
    return fail(step.line->number, step.line->text, "error", outcome.error);
  }
  return kScenarioPassed;
}

}  // namespace vondra::app::scenario
