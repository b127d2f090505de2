// The whole kit in one include.
#pragma once

#include "platform/gui/aeffguieditor.h"
#include "platform/gui/cbitmap.h"
#include "platform/gui/cdrawcontext.h"
#include "platform/gui/cfontdesc.h"
#include "platform/gui/cframe.h"
#include "platform/gui/cresourcedescription.h"
#include "platform/gui/cview.h"
#include "platform/gui/cviewcontainer.h"
