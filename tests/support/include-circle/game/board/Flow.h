// SPDX-License-Identifier: MIT
// The stage flow of the planted circles.
#pragma once
