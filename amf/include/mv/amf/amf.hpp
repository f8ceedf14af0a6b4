#pragma once

// The whole AMF3 library: value model, codec, files and text dump.
#include "mv/amf/codec.hpp"
#include "mv/amf/complex.hpp"
#include "mv/amf/dump.hpp"
#include "mv/amf/graph.hpp"
#include "mv/amf/members.hpp"
#include "mv/amf/object.hpp"
#include "mv/amf/value.hpp"
#include "mv/amf/value_file.hpp"
