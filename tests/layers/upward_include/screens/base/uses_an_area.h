#pragma once
// The screen base reaching up into an area: the layer check must refuse it.
#include "screens/news/news_page.h"
