// What the data dialog tests share: the application, a new project with its
// tables, a count of the times a dialog marked the project changed, and the
// message seam that records and answers every message.
#pragma once

#include "data_dialog.h"
#include "program_data.h"
#include "project_tables.h"
#include "recording_message_seam.h"
#include "widget_test_application.h"

#include <QTest>

#include <gtest/gtest.h>

class ProjectFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite() { widgetTestApplication(); }

    // The texts of the messages shown so far.
    QStringList messageTexts() const {
        QStringList texts;
        for (const TShownMessage& m : seam.messages())
            texts.append(m.text);
        return texts;
    }

    // Lets queued work run, as the event loop does between user actions.
    static void settle() { QTest::qWait(20); }

    TProjectTables tables;
    TProgramData project{tables};
    int changes = 0;
    TDataChangedCallback setDataChanged = [this] { ++changes; };
    TRecordingMessageSeam seam;
};
