// The readers of Readers.h whose bytes come from an FTP server.
#pragma once

#include "stress/Readers.h"

namespace quillory {

extern const Reader kFtpTextReader;
extern const Reader kFtpSessionReader;

} // namespace quillory
