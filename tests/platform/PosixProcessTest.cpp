#include "platform/PosixProcess.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <string>

namespace {

const int inTheExecutable = 0;

TEST(PosixProcess, ModulePathNamesTheFileThatHoldsTheAddress)
{
    // The tests link the library statically: its code is the executable's.
    EXPECT_EQ(platform::executablePath(), platform::modulePath(&inTheExecutable));
    const std::string qtCore = platform::modulePath(&QCoreApplication::staticMetaObject);
    EXPECT_EQ(0u, qtCore.find('/')) << qtCore;
    EXPECT_NE(std::string::npos, qtCore.find("/libQt6Core.so")) << qtCore;
    EXPECT_EQ("", platform::modulePath(nullptr));
}

} // namespace
