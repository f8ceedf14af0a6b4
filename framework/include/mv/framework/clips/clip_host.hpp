#pragma once
// What the scene-clip kinds need of the game controller, and nothing more. The controller
// implements it (several members already match by name and signature); tests use a fake.
#include <cstdint>
#include <string>
#include <string_view>

namespace mv::stage {
class DisplayObject;
}

namespace mv::framework::clips {

class ClipHost {
 public:
  virtual ~ClipHost() = default;

  // A Boolean field of the state class; false for an unknown name.
  virtual bool getFlag(std::string_view name) = 0;
  // Sets the field in the state class and writes the same key into the progress record, at once.
  virtual void saveFlag(std::string_view name, bool v = true) = 0;
  // A text or number field of the state class as text ("" when unknown); saving sets the field
  // (a number field parses the text) and writes the text into the record under the same key.
  virtual std::string getValue(std::string_view name) = 0;
  virtual void saveValue(std::string_view name, const std::string& value) = 0;

  // The input lock of the whole controller; not counted.
  virtual void enablefalse() = 0;
  virtual void enabletrue() = 0;

  // A library sound through the module's sound switch.
  virtual void playsound(std::string_view name) = 0;

  // Pick-up into the inventory; false when no slot is free (then nothing happened).
  virtual bool clickFunction(int item, std::string_view flag) = 0;
  virtual void visiblefalse(int item) = 0;
  virtual void visibletrue(int item) = 0;

  // Sends the controller to a view label; false when the label is unknown.
  virtual bool gotoView(std::string_view label) = 0;
  // The view label the controller shows.
  virtual std::string_view label() const = 0;
  // Hint button hint<n> hidden until a view script sets it up again.
  virtual void hideHint(int n) = 0;
  // An object of the controller by dotted path ("bg", "cylinder_hit"); null when absent.
  virtual stage::DisplayObject* viewObject(std::string_view path) = 0;

  virtual bool checkvariables(int count, std::string_view prefix) = 0;
  // End of a game: stops sounds, the clock and the game's listeners.
  virtual void removel() = 0;
  // sharedobj.clear(): a new empty record handed to the hub.
  virtual void clean() = 0;
};

// The nearest ancestor of `from` (itself excluded) that is a host; null when there is none
// (a clip already removed from its view finds none).
ClipHost* findHost(const stage::DisplayObject* from);

}  // namespace mv::framework::clips
