#include "widgets/SplitterTravel.h"

#include "platform/Numbers.h"

#include <algorithm>

namespace quillory {

namespace {

// As a MinLimit it fixes the minimum at 0, which 0 itself cannot say.
constexpr int kLeadingEdge = 9999;

// Positions come from documents, so sums of them need more room than an int has.
using Wide = long long;

} // namespace

void SplitterTravel::Open(int holderSize, int thickness)
{
    m_minLimitFixed = MinLimit != 0;
    m_maxLimitFixed = MaxLimit != 0;
    m_minOffsetFixed = MinLimitOffset != 0;
    m_maxOffsetFixed = MaxLimitOffset != 0;
    m_holderSize = holderSize;

    MinLimitOffset = std::max(MinLimitOffset, 0);
    MaxLimitOffset = std::max(MaxLimitOffset, 0);
    if (!m_maxLimitFixed)
        MaxLimit = holderSize - thickness;
}

void SplitterTravel::RaiseOffset(bool minSide, int width)
{
    if (minSide ? m_minOffsetFixed : m_maxOffsetFixed)
        return;
    int& offset = minSide ? MinLimitOffset : MaxLimitOffset;
    offset = std::max(offset, width);
}

void SplitterTravel::AssignLimits(std::optional<int> first, std::optional<int> last, int holderSize)
{
    ResolveMinLimit();
    if (first) {
        m_proportionMin = *first;
        if (!m_minLimitFixed)
            MinLimit = *first;
    }

    m_proportionMax = last.value_or(MaxLimit + holderSize - m_holderSize);
    if (!m_maxLimitFixed)
        MaxLimit = m_proportionMax;
    m_holderSize = holderSize;
}

int SplitterTravel::Move(int position, int distance, bool force)
{
    ResolveMinLimit();
    if (force && StayProportional)
        distance = ToInt(m_proportionMin + (m_proportionMax - m_proportionMin) * m_proportion - position);
    Wide target = Wide{position} + distance;

    m_atMinLimit = !StopAtMinOffset && (2 * (target - MinLimit) < MinLimitOffset || (m_atMinLimit && force));
    target = m_atMinLimit ? MinLimit : std::max<Wide>(target, MinLimit + MinLimitOffset);

    m_atMaxLimit = !StopAtMaxOffset && (2 * (MaxLimit - target) < MaxLimitOffset || (m_atMaxLimit && force));
    target = m_atMaxLimit ? MaxLimit : std::min<Wide>(target, MaxLimit - MaxLimitOffset);

    // Not std::clamp: the limits may cross, and then the maximum wins.
    const int reached = static_cast<int>(std::min<Wide>(std::max<Wide>(target, MinLimit), MaxLimit));
    MeasureProportion(reached);
    m_proportion = std::clamp(m_proportion, 0.0, 1.0);
    return reached - position;
}

void SplitterTravel::MeasureProportion(int position)
{
    const double range = m_proportionMax - m_proportionMin;
    m_proportion = range == 0 ? 0 : (position - m_proportionMin) / range;
}

void SplitterTravel::AimAtProportion(double proportion)
{
    m_proportion = proportion;
    m_atMinLimit = false;
    m_atMaxLimit = false;
}

void SplitterTravel::ResolveMinLimit()
{
    if (MinLimit == kLeadingEdge)
        MinLimit = 0;
}

} // namespace quillory
