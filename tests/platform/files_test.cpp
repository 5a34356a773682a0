// Opening, writing and closing files: which error each failure gives, and saves that are
// never left half-written.
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "fixture.h"

using FilesTest = RuntimeTest;

TEST_F(FilesTest, OpenFailuresNameTheMissingPart) {
    write_file("Data/CityCommonData.dat", "1");
    write_file("Plain", "x");
    fs::create_directories("Save");
    struct Case {
        const char* name;
        bool output;
        int error;
    } cases[] = {
        {"Data\\CityCommonData.dat", false, 0},
        {"Data\\Missing.dat", false, kErrFileNotFound},
        {"Data\\Time 9\\GeSha.dat", false, kErrPathNotFound},
        {"Plain\\inside", false, kErrPathNotFound},  // a file where a folder should be
        {"Save", false, kErrFileAccess},             // a folder opened as a file
        {"Save", true, kErrFileAccess},
        {"NoSave\\Save001", true, kErrPathNotFound},
        {"Save\\Save001", true, 0},  // a missing file in an existing folder is created
        {"", false, kErrBadFileNumber},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        script::clear_errors();
        if (c.output)
            rt_open_output(1, c.name);
        else
            rt_open_input(1, c.name);
        rt_close(1);
        EXPECT_EQ(error_numbers(), c.error ? std::vector<int>{c.error} : std::vector<int>{});
    }
}

TEST_F(FilesTest, AFileThatDidNotOpenReportsAtEveryUse) {
    rt_open_input(1, "Missing.dat");
    int16_t i = 5;
    double r = 5;
    rt_input(1, i);
    rt_input(1, r);
    rt_write(1, int16_t{3});
    rt_close(1);  // silent
    rt_open_input(16, "x");
    EXPECT_EQ(i, 0);
    EXPECT_EQ(r, 0);
    EXPECT_EQ(error_numbers(),
              (std::vector<int>{kErrFileNotFound, kErrBadFileNumber, kErrBadFileNumber,
                                kErrBadFileNumber, kErrBadFileNumber}));
}

TEST_F(FilesTest, ReportNamesTheCallersLine) {
    const int line = __LINE__ + 1;
    rt_open_input(1, "Missing.dat");
    ASSERT_EQ(script::errors().size(), 1u);
    const auto& e = script::errors()[0];
    EXPECT_EQ(e.message, "File not found");
    EXPECT_EQ(e.line, "tests/platform/files_test.cpp:" + std::to_string(line));
}

TEST_F(FilesTest, WritesOneValuePerLineWithCrLf) {
    fs::create_directories("Save");
    rt_open_output(1, "Save\\Save001");
    rt_write(1, int16_t{-5});
    rt_write(1, int16_t{1620});
    rt_write(1, 0.5);
    rt_write(1, -0.25);
    rt_write(1, 1e16);
    rt_write(1, 1632.0);
    rt_close(1);
    EXPECT_EQ(read_file("Save/Save001"), "-5\r\n1620\r\n.5\r\n-.25\r\n1D+16\r\n1632\r\n");
    EXPECT_TRUE(script::errors().empty());
}

TEST_F(FilesTest, SaveReplacesTheSlotOnlyWhenClosed) {
    write_file("Save/Save001", "old slot\r\n");
    write_file("Save/Save001.tmp", std::string(10000, '9'));  // left by a run that died
    rt_open_output(1, "Save\\Save001");
    for (int i = 0; i < 3147; ++i) rt_write(1, int16_t(i % 7));
    EXPECT_EQ(read_file("Save/Save001"), "old slot\r\n");
    rt_close(1);
    std::string saved = read_file("Save/Save001");
    EXPECT_EQ(std::count(saved.begin(), saved.end(), '\n'), 3147);
    EXPECT_EQ(saved.substr(0, 9), "0\r\n1\r\n2\r\n");
    EXPECT_FALSE(fs::exists("Save/Save001.tmp"));
}

TEST_F(FilesTest, EndCompletesAnOpenSave) {
    write_file("Save/Save002", "old\r\n");
    rt_open_output(3, "Save\\Save002");
    rt_write(3, int16_t{7});
    EXPECT_THROW(rt_end(), script::ProgramEnded);
    EXPECT_EQ(read_file("Save/Save002"), "7\r\n");
}

// A slot that cannot be written is an access error and leaves the old slot. A folder in the
// slot's place and a folder that takes no new file (in /proc) refuse even root; a read-only slot
// and a read-only Save folder refuse the other users.
TEST_F(FilesTest, UnwritableSlotIsAnAccessError) {
    fs::create_directories("Save/Save001");
    rt_open_output(1, "Save\\Save001");
    rt_close(1);
    fs::create_directory_symlink("/proc/self", "Proc");
    rt_open_output(1, "Proc\\Save002");
    rt_close(1);
    std::vector<int> want{kErrFileAccess, kErrFileAccess};
    write_file("Save/Save003", "1\r\n");
    if (::geteuid() != 0) {
        fs::permissions("Save/Save003", fs::perms::owner_read);
        rt_open_output(1, "Save\\Save003");
        rt_close(1);
        fs::permissions("Save", fs::perms::owner_read | fs::perms::owner_exec);
        rt_open_output(1, "Save\\Save004");
        rt_close(1);
        want.insert(want.end(), {kErrFileAccess, kErrFileAccess});
    }
    EXPECT_EQ(error_numbers(), want);
    EXPECT_TRUE(fs::is_directory("Save/Save001"));
    EXPECT_EQ(read_file("Save/Save003"), "1\r\n");
}

TEST_F(FilesTest, SaveThatCannotBeCompletedKeepsTheOldSlot) {
    write_file("Save/Save005", "old\r\n");
    // A file size limit stands in for a full disk.
    auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    ::getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = 100;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    rt_open_output(1, "Save\\Save005");
    for (int i = 0; i < 3147; ++i) rt_write(1, 1620.5);
    rt_close(1);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);
    EXPECT_EQ(error_numbers(), std::vector<int>{kErrFileAccess});
    EXPECT_EQ(read_file("Save/Save005"), "old\r\n");
    EXPECT_FALSE(fs::exists("Save/Save005.tmp"));
}

// The quiet questions the game asks about its save folder: none raises a report.
TEST_F(FilesTest, FoldersAndFilesAreAskedQuietly) {
    write_file("plain.dat", "0\r\n");
    fs::create_directory("Dir");
    fs::create_symlink("gone.dat", "broken");
    struct Case {
        const char* name;
        bool exists, writable;
    } cases[] = {
        {"plain.dat", true, false},
        {"Dir", true, true},
        {"broken", true, false},
        {"missing", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rt_file_exists(c.name), c.exists) << c.name;
        EXPECT_EQ(rt_folder_writable(c.name), c.writable) << c.name;
    }
    EXPECT_TRUE(rt_make_folder("Save"));
    EXPECT_TRUE(fs::is_directory("Save"));
    EXPECT_TRUE(rt_make_folder("Save")) << "an existing folder is fine";
    EXPECT_TRUE(rt_make_folder("Dir\\Inner")) << "'\\' separates folders";
    EXPECT_FALSE(rt_make_folder("plain.dat")) << "a file of that name is no folder";
    EXPECT_FALSE(rt_make_folder("missing\\deeper"));
    EXPECT_EQ(rt_full_path("Dir\\x.png"), (fs::current_path() / "Dir/x.png").string());
    EXPECT_EQ(rt_full_path("/tmp/y"), "/tmp/y");
    EXPECT_TRUE(script::errors().empty());
}
