// The clip kinds' registration by member rows.
#include "mv/framework/clips/kinds.hpp"
#include "mv/stage/registry.hpp"
#include "mv/stage/trace.hpp"

namespace mv::framework::clips {

// Builds the clip class that matches the row's kind. The switch reads the kind before the chosen
// branch moves the pointer, so no branch may touch row after its std::move. The kind of the row
// and the class must agree, because each class reads its own kind's settings from it.
std::unique_ptr<stage::Clip> makeClip(std::shared_ptr<const ClipRow> row) {
  switch (row->kind()) {
    case ClipKind::Pickup:
      return std::make_unique<PickupMc>(std::move(row));
    case ClipKind::TakenMarker:
      return std::make_unique<TakenMarkerMc>(std::move(row));
    case ClipKind::ClickOpen:
      return std::make_unique<ClickOpenMc>(std::move(row));
    case ClipKind::Reaction:
      return std::make_unique<ReactionMc>(std::move(row));
    case ClipKind::StateView:
      return std::make_unique<StateViewMc>(std::move(row));
    case ClipKind::Transition:
      return std::make_unique<TransitionMc>(std::move(row));
    case ClipKind::FinalAnim:
      return std::make_unique<FinalAnimMc>(std::move(row));
    case ClipKind::PassThrough:
      return std::make_unique<PassThroughMc>(std::move(row));
    case ClipKind::DialLock:
      return std::make_unique<DialLockMc>(std::move(row));
    case ClipKind::SequenceLock:
      return std::make_unique<SequenceLockMc>(std::move(row));
    case ClipKind::Stepper:
      return std::make_unique<StepperMc>(std::move(row));
    case ClipKind::SlotBoard:
      return std::make_unique<SlotBoardMc>(std::move(row));
    case ClipKind::Slot:
      return std::make_unique<SlotMc>(std::move(row));
    case ClipKind::CheckHolder:
      return std::make_unique<CheckHolderMc>(std::move(row));
    case ClipKind::DropTarget:
      return std::make_unique<DropTargetMc>(std::move(row));
    case ClipKind::GameClip:
      break;
  }
  // Reached for GameClip, which has no class here. registerClips filters such rows out before it
  // installs a factory, so its factories do not end up at this null.
  return nullptr;
}

// Returns a string literal, so the caller neither frees nor copies it. GameClip gives an empty
// string, not null. A new kind needs a branch both here and in makeClip.
const char* className(ClipKind kind) {
  switch (kind) {
    case ClipKind::Pickup: return "PickupMc";
    case ClipKind::TakenMarker: return "TakenMarkerMc";
    case ClipKind::ClickOpen: return "ClickOpenMc";
    case ClipKind::Reaction: return "ReactionMc";
    case ClipKind::StateView: return "StateViewMc";
    case ClipKind::Transition: return "TransitionMc";
    case ClipKind::FinalAnim: return "FinalAnimMc";
    case ClipKind::PassThrough: return "PassThroughMc";
    case ClipKind::DialLock: return "DialLockMc";
    case ClipKind::SequenceLock: return "SequenceLockMc";
    case ClipKind::Stepper: return "StepperMc";
    case ClipKind::SlotBoard: return "SlotBoardMc";
    case ClipKind::Slot: return "SlotMc";
    case ClipKind::CheckHolder: return "CheckHolderMc";
    case ClipKind::DropTarget: return "DropTargetMc";
    case ClipKind::GameClip: break;
  }
  return "";
}

// Installs one factory per row under the row's symbol. A GameClip row is traced and skipped, and
// the rows after it are still registered.
void registerClips(stage::Registry& registry, const std::vector<ClipRow>& rows, stage::Registry::Scope scope) {
  for (const ClipRow& r : rows) {
    if (r.kind() == ClipKind::GameClip) {
      stage::trace("clips: " + r.symbol + " is a game's own class; register it with registerClip<T>");
      continue;
    }
    // The row is copied to the heap because the factory can run long after the caller's vector is
    // gone. Clips made from one symbol share this single const copy, and each holds a reference
    // that keeps it alive.
    auto row = std::make_shared<const ClipRow>(r);
    registry.registerClass(r.symbol, [row] { return makeClip(row); }, scope);
  }
}

}  // namespace mv::framework::clips
