#pragma once

#include "platform/recordstore.h"
#include "support/maindriver.h"
#include "support/modalscript.h"
#include "windows/practicerecorder.h"

#include <QApplication>
#include <QTest>

#include <memory>

namespace quizzle::test {

// The main window over tp with a record in tp's folder, once the record is open; at
// start, script acts on the windows that open before the drill (none when pupils are not
// listed: "Who is practising?" comes a turn of the event loop after the record opens).
struct RecordDrill
{
    explicit RecordDrill(TestPlatform& tp, ModalScript* atStart = nullptr)
        : store(tp.recordFolder())
    {
        tp.record = &store;
        ModalScript none;
        ModalScript& script = atStart ? *atStart : none;
        script.run([&] {
            driver = std::make_unique<MainDriver>(tp);
            QTRY_VERIFY(driver->window->recorder().isOpen());
            QTRY_VERIFY(script.finished());
            QTRY_VERIFY(!QApplication::activeModalWidget());
        });
    }
    ~RecordDrill() { driver.reset(); }
    RecordStore store;
    std::unique_ptr<MainDriver> driver;
};

} // namespace quizzle::test
