/*
 * Takes a value graph apart so that nodes referring to each other in a cycle can be freed.
 * releaseGraph walks everything reachable from a root, noting each complex node once, and then has
 * clearNode empty the containers. Nodes held from elsewhere are emptied too, so callers must be
 * finished with the whole graph.
 */
#include <unordered_set>
#include <vector>

#include "mv/amf/complex.hpp"
#include "mv/amf/graph.hpp"
#include "mv/amf/object.hpp"

namespace mv::amf {

namespace {

// Calls visit for every value a node holds directly.
template <class Visit>
void forEachChild(const Value& node, Visit&& visit) {
  switch (node.type()) {
    case Type::Object:
      for (const Member& m : *node.asObject()) visit(m.value);
      break;
    case Type::Array: {
      const Array& array = *node.asArray();
      for (const Member& m : array.assoc()) visit(m.value);
      for (const Value& item : array) visit(item);
      break;
    }
    case Type::VectorObject:
      for (const Value& item : node.as<ObjectVector>()->items) visit(item);
      break;
    case Type::Dictionary:
      for (const auto& [key, value] : node.as<Dictionary>()->entries) {
        visit(key);
        visit(value);
      }
      break;
    default: break;
  }
}

}  // namespace

void clearNode(const Value& node) {
  switch (node.type()) {
    case Type::Object: node.asObject()->clear(); break;
    case Type::Array: node.asArray()->clear(); break;
    case Type::VectorObject: node.as<ObjectVector>()->items.clear(); break;
    case Type::Dictionary: node.as<Dictionary>()->entries.clear(); break;
    default: break;
  }
}

void releaseGraph(const Value& root) {
  // Iterative: a graph built by code may nest deeper than the stack allows.
  std::vector<Value> pending{root};
  // Holds every node found until the last one is cleared, so emptying one container does not set
  // off a nested chain of destructions.
  std::vector<Value> nodes;
  std::unordered_set<const void*> seen;
  while (!pending.empty()) {
    Value value = std::move(pending.back());
    pending.pop_back();
    // The address set stops the walk on cycles and shared nodes; simple values are dropped before
    // node() is asked for.
    if (!value.isComplex() || !seen.insert(value.node()).second) continue;
    forEachChild(value, [&pending](const Value& child) {
      if (child.isComplex()) pending.push_back(child);
    });
    nodes.push_back(std::move(value));
  }
  for (const Value& node : nodes) clearNode(node);
}

}  // namespace mv::amf
