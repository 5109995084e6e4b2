#pragma once
// Holder of the protocol's command codes as named constants. The codes live in the dispatch
// table and the request sender for now; this class keeps its place.
class FlagRecord {
public:
    FlagRecord() = default;
};
