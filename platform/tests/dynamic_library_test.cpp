#include "platform/dynamic_library.h"

#include <gtest/gtest.h>

namespace zarna {
namespace {

TEST(DynamicLibrary, BindsAnExportedFunctionAndCallsIt) {
    DynamicLibrary library;
    ASSERT_TRUE(library.Open(ZARNA_STUB_LIBRARY)) << library.Error();
    auto* answer = library.Bind<int(int)>("StubAnswer");
    ASSERT_NE(answer, nullptr) << library.Error();
    EXPECT_EQ(answer(20), 41);
}

TEST(DynamicLibrary, MissingLibraryOrFunctionGivesNullAndAReason) {
    struct Case {
        const char* file;
        const char* function;
        const char* reasonContains;
    } cases[] = {
        {"/nonexistent/liblewomat.so", "StubAnswer", "liblewomat.so"},
        {"liblewomat.so", "StubAnswer", "absolute"},
        {ZARNA_STUB_LIBRARY, "NoSuchFunction", "NoSuchFunction"},
    };
    for (const Case& c : cases) {
        DynamicLibrary library;
        library.Open(c.file);
        EXPECT_EQ(library.Symbol(c.function), nullptr) << c.file << " " << c.function;
        EXPECT_NE(library.Error().find(c.reasonContains), std::string::npos)
            << c.file << " " << c.function << ": " << library.Error();
    }
}

TEST(DynamicLibrary, ClosedLibraryBindsNothing) {
    DynamicLibrary library;
    ASSERT_TRUE(library.Open(ZARNA_STUB_LIBRARY));
    library.Close();
    EXPECT_FALSE(library.IsOpen());
    EXPECT_EQ(library.Symbol("StubAnswer"), nullptr);
}

}  // namespace
}  // namespace zarna
