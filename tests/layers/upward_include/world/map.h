#pragma once
// Stands in for a world header.
