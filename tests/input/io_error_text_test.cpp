/*
 * Checks the two steps that turn a failed file operation into a message. DosErrorFromErrno maps an
 * errno value and the operation under way to a DOS error number, and IoErrorText gives the text
 * for such a number. Each step has its own table of cases. A third test passes a path along with
 * ENOENT, because the path decides between codes 2 and 3.
 */
#include "input/io_error_text.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>

#include "platform/io_error.h"

namespace {

TEST(IoErrorTextTest, EveryCode) {
  struct Case {
    int code;
    std::string text;
  };
  // The rows from 0 on have no text of their own and sit beside the known ranges, such as 18 and
  // 99 between 17 and 100. The last two catch a code cut to eight bits: -1 would become 255 and
  // 258 would become 2, and both have a text.
  const Case cases[] = {
      {2, "File Not Found."},
      {3, "Path Not Found."},
      {5, "File Access Denied."},
      {6, "Invalid File Handle."},
      {12, "Invalid File Access Code."},
      {15, "Invalid Drive Number."},
      {16, "Cannot Remove Current Directory."},
      {17, "Cannot Rename Across Drives."},
      {100, "Disk Read Error."},
      {101, "Disk Write Error."},
      {102, "File Not Assigned."},
      {103, "File Not Opened."},
      {104, "File Not Open For Input."},
      {105, "File Not Open For Output."},
      {106, "Invalid Numeric Format."},
      {150, "Disk Is Write-Protected."},
      {151, "Unknown Unit."},
      {152, "Drive Not Ready."},
      {153, "Unknown Command."},
      {154, "CRC Error In Data."},
      {155, "Bad Drive Request Structure Length."},
      {156, "Disk Seek Error."},
      {157, "Unknown Media Type."},
      {158, "Sector Not Found."},
      {159, "Printer Out Of Paper"},
      {160, "Device Write Fault."},
      {161, "Device Read Fault."},
      {162, "Hardware Failure."},
      {255, "Control-C User Break"},
      {0, "Unknown I/O Error."},
      {1, "Unknown I/O Error."},
      {4, "Unknown I/O Error."},
      {18, "Unknown I/O Error."},
      {99, "Unknown I/O Error."},
      {107, "Unknown I/O Error."},
      {149, "Unknown I/O Error."},
      {163, "Unknown I/O Error."},
      {254, "Unknown I/O Error."},
      {-1, "Unknown I/O Error."},
      {258, "Unknown I/O Error."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IoErrorText(c.code), c.text) << c.code;
}

TEST(IoErrorTextTest, ErrnoToDosCode) {
  struct Case {
    int err;
    IoOperation op;
    int code;
  };
  // The operation matters as well as errno: EINVAL gives 5 on Open, 101 on Write and 100 on Read.
  // An errno of 0 stays 0.
  const Case cases[] = {
      {0, IoOperation::Write, 0},        {ENOENT, IoOperation::Open, 2},
      {ENOTDIR, IoOperation::Open, 3},   {EACCES, IoOperation::Open, 5},
      {EPERM, IoOperation::Open, 5},     {EISDIR, IoOperation::Open, 5},
      {EMFILE, IoOperation::Open, 4},    {ENFILE, IoOperation::Open, 4},
      {EROFS, IoOperation::Open, 150},   {ENOSPC, IoOperation::Write, 101},
      {EDQUOT, IoOperation::Write, 101}, {EIO, IoOperation::Write, 101},
      {EBADF, IoOperation::Write, 6},    {EINVAL, IoOperation::Open, 5},
      {EINVAL, IoOperation::Write, 101}, {EPIPE, IoOperation::Write, 101},
      {EPIPE, IoOperation::Close, 101},  {EINVAL, IoOperation::Read, 100},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DosErrorFromErrno(c.err, c.op), c.code) << c.err << " op " << static_cast<int>(c.op);
  }
}

TEST(IoErrorTextTest, MissingFileOrMissingDirectory) {
  const std::filesystem::path existing = std::filesystem::temp_directory_path();
  EXPECT_EQ(DosErrorFromErrno(ENOENT, IoOperation::Open, "REPORT.TXT"), 2);
  EXPECT_EQ(DosErrorFromErrno(ENOENT, IoOperation::Open, (existing / "REPORT.TXT").string()), 2);
  // Here the parent directory is missing too, which turns 2 into 3. The case relies on the
  // temporary directory holding no entry of this name.
  EXPECT_EQ(DosErrorFromErrno(ENOENT, IoOperation::Open,
                              (existing / "no_such_dir_here" / "REPORT.TXT").string()),
            3);
}

}  // namespace
