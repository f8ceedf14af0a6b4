"""Reads a baked pack (assets/README.md, "Pack format"): the entries and the library's manifest."""
import json
import struct


def entries(path):
    """{name: bytes} of every entry of the pack at `path`."""
    data = open(path, "rb").read()
    if data[:4] != b"MVPK":
        raise ValueError(path + " is not a pack")
    count = struct.unpack("<I", data[8:12])[0]
    off = 16
    out = {}
    for _ in range(count):
        length = struct.unpack("<I", data[off:off + 4])[0]
        name = data[off + 4:off + 4 + length].decode()
        start, size = struct.unpack("<QQ", data[off + 4 + length:off + 20 + length])
        off += 20 + length
        out[name] = data[start:start + size]
    return out


def read_manifest(path):
    """The library.json of the pack: library name, clip files, pictures (width, height, origin), text keys, sounds."""
    e = entries(path)
    if "library.json" not in e:
        raise ValueError("no manifest in " + path)
    return json.loads(e["library.json"])
