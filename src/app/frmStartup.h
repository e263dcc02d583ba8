#pragma once

#include <QWidget>

namespace vornel {

// The splash window shown during start-up.
class frmStartup : public QWidget {
    Q_OBJECT
public:
    frmStartup();
};

}  // namespace vornel
