// SPDX-License-Identifier: MIT
// The second unit of the planted ring.
#pragma once
