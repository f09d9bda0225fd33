/*
 * Turns snapshots of the level into localized text in two ways. `Observe` compares each snapshot
 * with what was kept from the ones before and queues alerts on the changes, which `NextAlert`
 * hands out when due. `Summary` builds its sentences from the snapshot it is given, except for the
 * one on the grounding line's movement, which rests on samples gathered by `Observe`. The free
 * functions above the class's methods measure the ice and choose text keys.
 */
#include "presentation/scene_describer.h"

#include <cmath>
#include <string_view>

#include "locale/locale.h"
#include "simulation/sheet_measures.h"

namespace glacium {

namespace {

// Alerts that concern the child's own play go before those about the ice.
int Priority(AlertQueue::Kind kind) {
  // Without a default case, a compiler can warn when a new kind is missing here.
  switch (kind) {
    case AlertQueue::Kind::TIME:
      return 4;
    case AlertQueue::Kind::STAR:
      return 3;
    case AlertQueue::Kind::CAUGHT:
      return 2;
    case AlertQueue::Kind::GROUNDING_LINE:
      return 1;
    case AlertQueue::Kind::CALVING:
      return 0;
  }
  return 0;
}

// A sheet calves every second or two: its alert then comes now and then, counting the bergs
// since the last, and the grounding line's marks are not read out one on top of the other.
float RepeatGap(AlertQueue::Kind kind) {
  switch (kind) {
    case AlertQueue::Kind::CALVING:
      return 12.0f;
    case AlertQueue::Kind::GROUNDING_LINE:
      return 6.0f;
    default:
      return 0.0f;
  }
}

float Width(const IceBlock& block) {
  return block.eastWall - block.westWall;
}

// A berg with no thickness left is not counted.
bool IsBerg(const IceBlock& block) {
  return block.isBerg && block.thickness > 0.0f;
}

int BergCount(const std::vector<IceBlock>& blocks) {
  int count = 0;
  for (const IceBlock& block : blocks) count += IsBerg(block) ? 1 : 0;
  return count;
}

/// Length of the floating ice that joins the sheet seawards of its grounding line, up to the
/// first berg: the screen draws the sheet up to there and the rest as bergs.
float ShelfLength(const std::vector<IceBlock>& blocks, float groundingLineX) {
  // Blocks run from the divide seawards, so the sum grows outwards from the grounding line.
  float length = 0.0f;
  for (const IceBlock& block : blocks) {
    // The small tolerance keeps a block whose west wall lies on the line from being skipped
    // through rounding.
    if (block.westWall < groundingLineX - 1e-4f) continue;
    if (!block.Floating() || block.isBerg) break;
    length += Width(block);
  }
  return length;
}

/// The sentence on how far the ice reaches.
std::string Extent(const std::vector<IceBlock>& blocks) {
  float grounded = 0.0f;
  bool floating = false;
  for (const IceBlock& block : blocks) {
    // Bergs count neither as grounded length nor as floating ice, so what has broken off does not
    // change how the sheet is described.
    if (block.isBerg) continue;
    if (block.grounded) grounded += Width(block);
    floating = floating || block.Floating();
  }
  std::optional<float> line = SheetMeasures::GroundingLineX(blocks);
  // Without a grounding line the ice is all on land, all afloat or absent; grounded ice is tested
  // first and wins.
  if (!line) {
    if (grounded > 0.0f) return Locale::Text("describe.iceOnLand");
    return Locale::Text(floating ? "describe.iceFloating" : "describe.noIce");
  }
  float shelf = ShelfLength(blocks, *line);
  if (shelf < SceneDescriber::MIN_SHELF) return Locale::Text("describe.cliff");
  // With 80 units of grounded ice, a shelf of 40 or more is long.
  bool isLong = shelf >= SceneDescriber::LONG_SHELF_SHARE * grounded;
  return Locale::Text(isLong ? "describe.longShelf" : "describe.shortShelf");
}

/// "low", "medium" or "high" for a share of a slider's range.
std::string_view Level(float share) {
  // Both bounds belong to the middle: 0.3 is low, exactly a third is medium, 0.7 is high. The word
  // becomes the end of a text key, so it must match the locale's keys.
  if (share < 1.0f / 3.0f) return "low";
  return share > 2.0f / 3.0f ? "high" : "medium";
}

// None and one have texts of their own, since many languages word them differently: "seals" with 0
// reads `describe.seals.none`, with 5 `describe.seals.many`.
std::string Counted(std::string_view group, int count) {
  std::string key = "describe." + std::string(group);
  if (count == 0) return Locale::Text(key + ".none");
  if (count == 1) return Locale::Text(key + ".one");
  return Locale::Format(key + ".many", count);
}

// Past a handful, a number of bergs tells a child less than "many".
std::string Bergs(int count) {
  if (count >= SceneDescriber::MANY_BERGS) return Locale::Text("describe.bergs.lots");
  return Counted("bergs", count);
}

std::string CalvedAlert(int count) {
  if (count >= SceneDescriber::MANY_BERGS) return Locale::Text("describe.alert.calvedLots");
  if (count == 1) return Locale::Text("describe.alert.calved");
  return Locale::Format("describe.alert.calvedMany", count);
}

// Puts a space only between two sentences; an empty one adds nothing, not even the space.
void Append(std::string& text, const std::string& sentence) {
  if (sentence.empty()) return;
  if (!text.empty()) text += ' ';
  text += sentence;
}

}  // namespace

std::string SceneDescriber::Summary(const SceneFacts& facts) const {
  // Static, so the reference below has a living empty list to bind to when the facts carry no
  // blocks.
  static const std::vector<IceBlock> noBlocks;
  const std::vector<IceBlock>& blocks = facts.iceBlocks ? *facts.iceBlocks : noBlocks;
  std::string text = Extent(blocks);
  switch (GroundingLineMotion()) {
    case Motion::BACK:
      Append(text, Locale::Text("describe.lineBack"));
      break;
    case Motion::FORWARD:
      Append(text, Locale::Text("describe.lineForward"));
      break;
    case Motion::STEADY:
      Append(text, Locale::Text("describe.lineSteady"));
      break;
    // Too little has been observed, so the summary leaves the movement out.
    case Motion::UNKNOWN:
      break;
  }
  if (int bergs = BergCount(blocks); bergs > 0) Append(text, Bergs(bergs));
  // Zero riders is still spoken, as "none"; only a level without creatures stays silent.
  if (facts.riders) Append(text, Counted(facts.greenland ? "seals" : "penguins", *facts.riders));
  Append(text, Locale::Text("describe.snow." + std::string(Level(facts.snowfall))));
  Append(text, Locale::Text("describe.ocean." + std::string(Level(facts.oceanWarmth))));
  if (facts.greenland)
    Append(text, Locale::Text("describe.sun." + std::string(Level(facts.surfaceMelt))));
  // Stars are mentioned only while a countdown runs. Time is rounded up, so 9.2 seconds is told as
  // 10.
  if (facts.timeLeft) {
    Append(text, Locale::Format("describe.stars", facts.stars));
    Append(text, Locale::Format("describe.timeLeft", int(std::ceil(*facts.timeLeft))));
  }
  return text;
}

void SceneDescriber::Observe(const SceneFacts& facts) {
  ObserveGroundingLine(facts);
  ObserveBergs(facts);
  // The first snapshot has no earlier one to compare its counts with.
  if (last_) ObserveCounts(facts);
  // Stored last, because the steps above compare against the previous snapshot. The block pointer
  // is valid only during this call, so the copy must not keep it.
  last_ = facts;
  last_->iceBlocks = nullptr;
}

void SceneDescriber::ObserveGroundingLine(const SceneFacts& facts) {
  std::optional<float> line =
      facts.iceBlocks ? SheetMeasures::GroundingLineX(*facts.iceBlocks) : std::nullopt;
  if (!line) {
    // Old samples go, so movement is not measured across a gap in which there was no line. The
    // mark stays.
    lineSamples_.clear();
    return;
  }
  // The new sample is never older than the window, so the trimming below cannot empty the queue.
  lineSamples_.push_back({facts.time, *line});
  while (lineSamples_.front().time < facts.time - MOTION_WINDOW) lineSamples_.pop_front();
  if (!mark_) {
    mark_ = int(std::floor(*line / MARK_SPACING));
    return;
  }
  // Holds one text, so a jump over several marks in one call announces just the last.
  std::optional<std::string> passed;
  // From mark 2 (50 units) the line must pass 81.25 to announce 75; the mark is raised first, so
  // the text names the one crossed.
  while (*line > (*mark_ + 1) * MARK_SPACING + MARK_MARGIN) {
    ++*mark_;
    passed = Locale::Format("describe.alert.lineForward", int(*mark_ * MARK_SPACING));
  }
  // From mark 2 the line must fall below 43.75 to announce 50, the mark just lost, so the text is
  // made before the count drops.
  while (*line < *mark_ * MARK_SPACING - MARK_MARGIN) {
    passed = Locale::Format("describe.alert.lineBack", int(*mark_ * MARK_SPACING));
    --*mark_;
  }
  if (passed) Raise(AlertQueue::Kind::GROUNDING_LINE, facts.time, std::move(*passed));
}

void SceneDescriber::ObserveBergs(const SceneFacts& facts) {
  int bergs = facts.iceBlocks ? BergCount(*facts.iceBlocks) : 0;
  // Bergs already afloat when the level opens broke off before the child was watching.
  if (last_ && bergs > lastBergs_) {
    // If no calving alert is waiting, the count starts afresh. If one announcing 3 bergs still
    // waits and 2 more break off, the new text says 5.
    if (!alerts_.Waiting(AlertQueue::Kind::CALVING)) unspokenCalvings_ = 0;
    unspokenCalvings_ += bergs - lastBergs_;
    Raise(AlertQueue::Kind::CALVING, facts.time, CalvedAlert(unspokenCalvings_));
  }
  lastBergs_ = bergs;
}

void SceneDescriber::ObserveCounts(const SceneFacts& facts) {
  if (facts.caught > last_->caught)
    Raise(AlertQueue::Kind::CAUGHT, facts.time,
          Locale::Text(facts.greenland ? "describe.alert.sealCaught"
                                       : "describe.alert.penguinCaught"));
  if (facts.stars > last_->stars)
    Raise(AlertQueue::Kind::STAR, facts.time, Locale::Format("describe.alert.star", facts.stars));
  // Fires on the crossing, for example from 10.2 to 9.9, not on each later frame. A countdown
  // first seen at 10 or less raises nothing.
  if (facts.timeLeft && last_->timeLeft && *last_->timeLeft > TIME_NEARLY_UP &&
      *facts.timeLeft <= TIME_NEARLY_UP)
    Raise(AlertQueue::Kind::TIME, facts.time,
          Locale::Format("describe.alert.timeNearlyUp", int(TIME_NEARLY_UP)));
}

void SceneDescriber::Raise(AlertQueue::Kind kind, float time, std::string text) {
  alerts_.Push({kind, Priority(kind), time, RepeatGap(kind), std::move(text)});
}

std::optional<std::string> SceneDescriber::NextAlert(float time) {
  std::optional<AlertQueue::Alert> alert = alerts_.Next(time);
  if (!alert) return std::nullopt;
  return std::move(alert->text);
}

SceneDescriber::Motion SceneDescriber::GroundingLineMotion() const {
  if (lineSamples_.size() < 2) return Motion::UNKNOWN;
  const Sample& first = lineSamples_.front();
  const Sample& last = lineSamples_.back();
  // Too short a look tells a wobble from a trend no better than a guess.
  if (last.time - first.time < MOTION_WINDOW / 2.0f) return Motion::UNKNOWN;
  // Compares only the oldest and newest samples: from 60 to 57.5 is -2.5, which is back, while a
  // swing out and back within the window reads as steady.
  float moved = last.x - first.x;
  if (moved <= -MOTION_THRESHOLD) return Motion::BACK;
  return moved >= MOTION_THRESHOLD ? Motion::FORWARD : Motion::STEADY;
}

// Also drops the mark and any waiting alerts, so the next `Observe` counts as a first look.
void SceneDescriber::Reset() {
  *this = SceneDescriber();
}

}  // namespace glacium
