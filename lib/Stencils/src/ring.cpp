/*
 * Rewires the neighbours of nodes in circular doubly linked rings, in constant time and without
 * allocating or freeing anything.
 */
#include "stencils/ring.h"

Node* Node::insert(Node* b) {
  b->m_pNext = m_pNext;
  b->m_pPrev = this;
  m_pNext->m_pPrev = b;
  m_pNext = b;
  return b;
}

Node* Node::remove() {
  m_pPrev->m_pNext = m_pNext;
  m_pNext->m_pPrev = m_pPrev;
  m_pNext = m_pPrev = this;
  return this;
}

// Exchanging the two successors joins two separate rings into one, or cuts a ring in two when both
// nodes are in it.
void Node::splice(Node* b) {
  Node* a = this;
  Node* an = a->m_pNext;
  Node* bn = b->m_pNext;
  a->m_pNext = bn;
  b->m_pNext = an;
  an->m_pPrev = b;
  bn->m_pPrev = a;
}
