// How one control follows a splitter's bar.
#pragma once

#include "toolkit/Holder.h"

namespace quillory {

// Reads and writes a frame along the direction in which a bar travels.
struct SplitterAxis {
    bool vertical = false; // the bar is, and so it travels left and right

    int Start(const Frame& frame) const { return vertical ? frame.left : frame.top; }
    int Extent(const Frame& frame) const { return vertical ? frame.width : frame.height; }
    int End(const Frame& frame) const { return Start(frame) + Extent(frame); }
    Frame With(Frame frame, int start, int extent) const;
    SplitterAxis Across() const { return {!vertical}; }

    // Whether a frame lies along the bar, within a few pixels of one of its sides.
    bool Adjoins(const Frame& bar, const Frame& frame) const;
};

struct SplitterAttachment {
    Control* control = nullptr;
    bool behind = false; // it lies before the bar
    bool shouldMove = false;
    bool shouldResize = false;
    bool shouldCenter = false;
    bool normallyVisible = true; // it is shown again when it has room again
    int minSizeVisible = 0;
    int offsetSize = 0; // the room that it wants before its side collapses

    // The settings that suit a control's kind and place. An embedded one goes with the control it lies in.
    static SplitterAttachment Suggest(Control& control, const Frame& bar, SplitterAxis axis, bool embedded);

    // The bar has gone `distance` and is now at `bar`; `limit` is the one on the control's side.
    void Follow(const Frame& bar, SplitterAxis axis, int distance, int limit) const;

private:
    bool HasRoom(const Frame& bar, SplitterAxis axis) const;
};

} // namespace quillory
