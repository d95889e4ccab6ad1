#pragma once

#include "MainWindow.h"
#include "app/Form1.h"
#include "support/FakePlatform.h"
#include "support/TestFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace zanmor::testing {

// The real main window over a scripted platform and a throw-away program folder.
class WindowFixture : public ::testing::Test {
protected:
    // Loads the model and opens its window; write the banks and pictures first.
    void Open()
    {
        Platform.Folder = Folder.Path();
        Form.Form_Load();
        Window = std::make_unique<MainWindow>(Form, [](const QString& path) { return QPixmap(path); });
        Window->show();
    }

    template <typename Widget = QWidget>
    Widget* Find(const Control& control)
    {
        auto* widget = Window->findChild<Widget*>(control.Name);
        EXPECT_NE(widget, nullptr) << control.Name.toStdString();
        return widget;
    }

    TestFolder Folder;
    FakePlatform Platform;
    Form1 Form{Platform};
    std::unique_ptr<MainWindow> Window;
};

}  // namespace zanmor::testing
