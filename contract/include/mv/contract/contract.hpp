#pragma once
// Both sides of the module contract and the module entry.
#include "mv/contract/entry.hpp"
#include "mv/contract/hub.hpp"
#include "mv/contract/module.hpp"
