/*
 * Divides the schedule's byte length by its 36-byte record size, rounded.
 */
#include "ScheduleRecord.h"

#include "NumberText.h"

namespace vkr {

std::int64_t scheduleLastRecord(std::int64_t fileLength)
{
    return static_cast<std::int64_t>(roundHalfEven(static_cast<double>(fileLength) / 36.0));
}

} // namespace vkr
