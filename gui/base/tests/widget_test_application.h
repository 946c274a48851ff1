// The application object that widget tests need: created on first use and
// destroyed when the tests have run, before the program's static objects
// go; numbers are read and shown in US English.
#pragma once

class QApplication;

QApplication& widgetTestApplication();
