// Where a splitter's bar may go along its axis: hard limits, offset zones and the proportion.
#pragma once

#include <optional>

namespace quillory {

// All positions are those of the bar's leading edge, in the pixels of its holder.
//
// Between each hard limit and its soft bound lies an offset zone, in which the bar never rests: up to the
// zone's middle it is held at the soft bound, and beyond that it snaps onto the limit, collapsing that side.
class SplitterTravel {
public:
    // What is not 0 when the splitter opens is fixed; the rest follows the attached controls.
    int MinLimit = 0;
    int MaxLimit = 0;
    int MinLimitOffset = 0;
    int MaxLimitOffset = 0;

    bool StopAtMinOffset = false; // the side never collapses
    bool StopAtMaxOffset = false;
    bool StayProportional = false; // a forced move goes by the proportion

    void Open(int holderSize, int thickness);

    // Widens the zone of one side, unless its width is fixed.
    void RaiseOffset(bool minSide, int width);

    // `first` and `last` are the ends of the range that the outermost controls give, where there are such.
    void AssignLimits(std::optional<int> first, std::optional<int> last, int holderSize);

    // How far a bar at `position` really goes when it is to go `distance`. A forced move keeps a collapsed
    // side collapsed.
    int Move(int position, int distance, bool force);

    double Proportion() const { return m_proportion; }
    void MeasureProportion(int position);
    void AimAtProportion(double proportion); // for the next forced, proportional move

private:
    void ResolveMinLimit();

    bool m_minLimitFixed = false;
    bool m_maxLimitFixed = false;
    bool m_minOffsetFixed = false;
    bool m_maxOffsetFixed = false;
    bool m_atMinLimit = false;
    bool m_atMaxLimit = false;
    int m_holderSize = 0;
    int m_proportionMin = 0;
    int m_proportionMax = 0;
    double m_proportion = 0;
};

} // namespace quillory
